<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TF_ApuracaoContabil</name>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time is very different from the local computer.</translation>
    </message>
</context>
<context>
    <name>TF_ApuracaoContabilDetalhe</name>
    <message>
        <source>PJ Habilitada: Repes, Recap, Padis, PATVD, Reidi, Repenec, Reicomp, Retaero,</source>
        <translation>Entity qualified for: Repes, Recap, Padis, PATVD, Reidi, Repenec, Reicomp, Retaero,</translation>
    </message>
    <message>
        <source>Recine, Resíduos Sólidos, Recopa, Copa do Mundo, Retid, REPNBL-Redes, Reif e Olimpíadas</source>
        <translation>Recine, Solid Waste, Recopa, World Cup, Retid, REPNBL-Redes, Reif and Olympic Games</translation>
    </message>
</context>
<context>
    <name>TF_ExportacaoECD_30</name>
    <message>
        <source>Escrituração Contábil Digital Versão 3.0</source>
        <translation>Digital Accounting Bookkeeping Version 3.0</translation>
    </message>
</context>
<context>
    <name>TF_ExportacaoECD_50</name>
    <message>
        <source>Escrituração Contábil Digital Versão 5.0</source>
        <translation>Digital Accounting Bookkeeping Version 5.0</translation>
    </message>
</context>
<context>
    <name>TF_ExportacaoECD_60</name>
    <message>
        <source>Escrituração Contábil Digital Versão 6.0</source>
        <translation>Digital Accounting Bookkeeping Version 6.0</translation>
    </message>
</context>
<context>
    <name>TF_ExportacaoECD_70</name>
    <message>
        <source>Escrituração Contábil Digital Versão 7.0</source>
        <translation>Digital Accounting Bookkeeping Version 7.0</translation>
    </message>
</context>
<context>
    <name>TF_ExportacaoECD_80</name>
    <message>
        <source>Escrituração Contábil Digital Versão 8.0</source>
        <translation>Digital Accounting Bookkeeping Version 8.0</translation>
    </message>
</context>
<context>
    <name>TF_exportacaoECD</name>
    <message>
        <source>Escrituração Contábil Digital</source>
        <translation>Digital Accounting Bookkeeping</translation>
    </message>
</context>
<context>
    <name>Verificador</name>
    <message>
        <source>linha %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>registro %1</source>
        <translation>record %1</translation>
    </message>
    <message>
        <source>campo %1</source>
        <translation>field %1</translation>
    </message>
    <message>
        <source>data inicial %1 depois da final %2</source>
        <translation>start date %1 after the end date %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; difere do registro 0000 (&quot;%2&quot;)</source>
        <translation>&quot;%1&quot; differs from record 0000 (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; difere do número de ordem do I030 (&quot;%2&quot;)</source>
        <translation>&quot;%1&quot; differs from the order number of I030 (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>difere da data inicial do registro 0000 (%1)</source>
        <translation>differs from the start date of record 0000 (%1)</translation>
    </message>
    <message>
        <source>difere da data final do registro 0000 (%1)</source>
        <translation>differs from the end date of record 0000 (%1)</translation>
    </message>
    <message>
        <source>%1 linhas declaradas, o arquivo tem %2</source>
        <translation>%1 lines declared, the file has %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; repetido</source>
        <translation>&quot;%1&quot; repeated</translation>
    </message>
    <message>
        <source>o CNPJ é o mesmo do registro 0000</source>
        <translation>the CNPJ is the same as in record 0000</translation>
    </message>
    <message>
        <source>a conta &quot;%1&quot; é a sua própria superior</source>
        <translation>account &quot;%1&quot; is its own parent</translation>
    </message>
    <message>
        <source>conta de nível %1 sem conta superior</source>
        <translation>account of level %1 without a parent account</translation>
    </message>
    <message>
        <source>conta de nível 1 com conta superior</source>
        <translation>account of level 1 with a parent account</translation>
    </message>
    <message>
        <source>conta superior &quot;%1&quot; não declarada antes</source>
        <translation>parent account &quot;%1&quot; not declared before</translation>
    </message>
    <message>
        <source>conta superior &quot;%1&quot; é analítica</source>
        <translation>parent account &quot;%1&quot; is analytic</translation>
    </message>
    <message>
        <source>nível %1 não é maior que o da conta superior (%2)</source>
        <translation>level %1 is not greater than the parent account&apos;s (%2)</translation>
    </message>
    <message>
        <source>conta &quot;%1&quot; não declarada no plano de contas</source>
        <translation>account &quot;%1&quot; not declared in the chart of accounts</translation>
    </message>
    <message>
        <source>conta &quot;%1&quot; não é analítica</source>
        <translation>account &quot;%1&quot; is not analytic</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não declarado no registro %2</source>
        <translation>&quot;%1&quot; not declared in record %2</translation>
    </message>
    <message>
        <source>débitos do período (%1) diferentes dos créditos (%2)</source>
        <translation>debits of the period (%1) differ from the credits (%2)</translation>
    </message>
    <message>
        <source>período não contíguo: esperado início em %1</source>
        <translation>period not contiguous: expected to start on %1</translation>
    </message>
    <message>
        <source>o último período termina em %1, o arquivo em %2</source>
        <translation>the last period ends on %1, the file on %2</translation>
    </message>
    <message>
        <source>saldo inicial %1 + débitos %2 − créditos %3 = %4, mas o saldo final é %5</source>
        <translation>opening balance %1 + debits %2 − credits %3 = %4, but the closing balance is %5</translation>
    </message>
    <message>
        <source>valor %1 do lançamento %2 difere da soma dos débitos das partidas (%3)</source>
        <translation>amount %1 of entry %2 differs from the sum of its debit items (%3)</translation>
    </message>
    <message>
        <source>valor %1 do lançamento %2 difere da soma dos créditos das partidas (%3)</source>
        <translation>amount %1 of entry %2 differs from the sum of its credit items (%3)</translation>
    </message>
    <message>
        <source>ativo inicial %1 difere do passivo e patrimônio líquido iniciais %2</source>
        <translation>opening assets %1 differ from opening liabilities and equity %2</translation>
    </message>
    <message>
        <source>ativo final %1 difere do passivo e patrimônio líquido finais %2</source>
        <translation>closing assets %1 differ from closing liabilities and equity %2</translation>
    </message>
    <message>
        <source>o código &quot;%1&quot; é o seu próprio superior</source>
        <translation>code &quot;%1&quot; is its own parent</translation>
    </message>
    <message>
        <source>código superior &quot;%1&quot; não declarado antes</source>
        <translation>parent code &quot;%1&quot; not declared before</translation>
    </message>
    <message>
        <source>%1 linhas declaradas, o bloco %2 tem %3</source>
        <translation>%1 lines declared, block %2 has %3</translation>
    </message>
    <message>
        <source>indicador %1, mas o bloco tem %2 linhas</source>
        <translation>indicator %1, but the block has %2 lines</translation>
    </message>
    <message>
        <source>registro %1 declarado mais de uma vez</source>
        <translation>record %1 declared more than once</translation>
    </message>
    <message>
        <source>%1 registros %2 declarados, o arquivo tem %3</source>
        <translation>%1 records %2 declared, the file has %3</translation>
    </message>
    <message>
        <source>registro %1 sem a sua linha 9900</source>
        <translation>record %1 without its 9900 line</translation>
    </message>
    <message>
        <source>%1 linhas declaradas, o bloco 9 tem %2</source>
        <translation>%1 lines declared, block 9 has %2</translation>
    </message>
    <message>
        <source>CNPJ &quot;%1&quot; com dígitos verificadores errados</source>
        <translation>CNPJ &quot;%1&quot; with wrong check digits</translation>
    </message>
    <message>
        <source>CPF &quot;%1&quot; com dígitos verificadores errados</source>
        <translation>CPF &quot;%1&quot; with wrong check digits</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é hexadecimal</source>
        <translation>&quot;%1&quot; is not hexadecimal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é maior que zero</source>
        <translation>&quot;%1&quot; is not greater than zero</translation>
    </message>
    <message>
        <source>nível &quot;%1&quot; menor que 1</source>
        <translation>level &quot;%1&quot; less than 1</translation>
    </message>
    <message>
        <source>%1 não é o primeiro dia do mês</source>
        <translation>%1 is not the first day of the month</translation>
    </message>
    <message>
        <source>%1 não é o último dia do mês</source>
        <translation>%1 is not the last day of the month</translation>
    </message>
    <message>
        <source>data %1 fora do período do arquivo</source>
        <translation>date %1 outside the period of the file</translation>
    </message>
    <message>
        <source>depende de um cadastro externo (municípios, países, NIRE, plano referencial, tabelas do leiaute)</source>
        <translation>depends on an outside register (municipalities, countries, NIRE, referential chart, layout tables)</translation>
    </message>
    <message>
        <source>depende de outro arquivo (escrituração substituída ou documento anexo)</source>
        <translation>depends on another file (the replaced bookkeeping or an attached document)</translation>
    </message>
    <message>
        <source>valores em moeda funcional não são conferidos</source>
        <translation>amounts in functional currency are not checked</translation>
    </message>
    <message>
        <source>verificada</source>
        <translation>checked</translation>
    </message>
    <message>
        <source>ainda não implementada</source>
        <translation>not implemented yet</translation>
    </message>
    <message>
        <source>não verificada: %1</source>
        <translation>not checked: %1</translation>
    </message>
    <message>
        <source>%1 %2: %3 linhas, %4 registros</source>
        <translation>%1 %2: %3 lines, %4 records</translation>
    </message>
    <message>
        <source>%1: nenhum erro encontrado.</source>
        <translation>%1: no error found.</translation>
    </message>
    <message>
        <source>%1: 1 erro encontrado.</source>
        <translation>%1: 1 error found.</translation>
    </message>
    <message>
        <source>%1: %2 erros encontrados.</source>
        <translation>%1: %2 errors found.</translation>
    </message>
    <message>
        <source>conteúdo depois do registro 9999</source>
        <translation>content after record 9999</translation>
    </message>
    <message>
        <source>linha terminada só por LF (o arquivo usa CR LF)</source>
        <translation>line ended by LF alone (the file uses CR LF)</translation>
    </message>
    <message>
        <source>última linha sem CR LF</source>
        <translation>last line without CR LF</translation>
    </message>
    <message>
        <source>documento sem o seu fim (J801FIM)</source>
        <translation>document without its end (J801FIM)</translation>
    </message>
    <message>
        <source>linha sem &quot;|&quot; no início ou no fim</source>
        <translation>line without &quot;|&quot; at its start or end</translation>
    </message>
    <message>
        <source>registro desconhecido no leiaute %1 %2</source>
        <translation>record unknown in layout %1 %2</translation>
    </message>
    <message>
        <source>o arquivo não começa pelo registro 0000</source>
        <translation>the file does not start with record 0000</translation>
    </message>
    <message>
        <source>%1 campos, o leiaute tem %2</source>
        <translation>%1 fields, the layout has %2</translation>
    </message>
    <message>
        <source>caractere de controle (código %1)</source>
        <translation>control character (code %1)</translation>
    </message>
    <message>
        <source>byte %1 fora de Windows-1252</source>
        <translation>byte %1 outside Windows-1252</translation>
    </message>
    <message>
        <source>campo obrigatório vazio</source>
        <translation>required field empty</translation>
    </message>
    <message>
        <source>data &quot;%1&quot; inválida (formato DDMMAAAA)</source>
        <translation>invalid date &quot;%1&quot; (format DDMMYYYY)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; deve ter só dígitos</source>
        <translation>&quot;%1&quot; must hold digits only</translation>
    </message>
    <message>
        <source>&quot;%1&quot; com %2 dígitos, o leiaute admite %3</source>
        <translation>&quot;%1&quot; with %2 digits, the layout allows %3</translation>
    </message>
    <message>
        <source>valor negativo &quot;%1&quot; (o leiaute não admite sinal)</source>
        <translation>negative amount &quot;%1&quot; (the layout allows no sign)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um valor (dígitos e vírgula decimal)</source>
        <translation>&quot;%1&quot; is not an amount (digits and decimal comma)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; com %2 casas decimais, o leiaute admite %3</source>
        <translation>&quot;%1&quot; with %2 decimal places, the layout allows %3</translation>
    </message>
    <message>
        <source>%1 caracteres, o leiaute admite %2</source>
        <translation>%1 characters, the layout allows %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um dos valores válidos (%2)</source>
        <translation>&quot;%1&quot; is not one of the valid values (%2)</translation>
    </message>
    <message>
        <source>fora do lugar: deve estar dentro de um registro %1</source>
        <translation>out of place: must be inside a record %1</translation>
    </message>
    <message>
        <source>o bloco 9 não foi encerrado pelo registro 9990</source>
        <translation>block 9 was not closed by record 9990</translation>
    </message>
    <message>
        <source>o bloco %1 aparece mais de uma vez</source>
        <translation>block %1 appears more than once</translation>
    </message>
    <message>
        <source>o bloco %1 está fora da ordem do leiaute</source>
        <translation>block %1 is out of the layout&apos;s order</translation>
    </message>
    <message>
        <source>o arquivo termina sem o registro 9999</source>
        <translation>the file ends without record 9999</translation>
    </message>
    <message>
        <source>mais %1 ocorrências do mesmo problema</source>
        <translation>%1 more occurrences of the same problem</translation>
    </message>
    <message>
        <source>O arquivo não começa por um registro 0000 de ECD (LECD) ou de ECF (LECF).</source>
        <translation>The file does not start with a 0000 record of an ECD (LECD) or an ECF (LECF).</translation>
    </message>
    <message>
        <source>Leiaute %1 &quot;%2&quot; desconhecido; conhecidos: %3.</source>
        <translation>Unknown %1 layout &quot;%2&quot;; known: %3.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo &quot;%1&quot;: %2</source>
        <translation>Could not open the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>o bloco %1 não foi encerrado pelo registro %2</source>
        <translation>block %1 was not closed by record %2</translation>
    </message>
    <message>
        <source>o bloco %1 não começa pelo registro %2</source>
        <translation>block %1 does not start with record %2</translation>
    </message>
    <message>
        <source>número de lançamento repetido (o mesmo da linha %1)</source>
        <translation>repeated entry number (the same as line %1)</translation>
    </message>
    <message>
        <source>valor inicial %1 difere da soma das linhas de nível inferior (%2)</source>
        <translation>opening amount %1 differs from the sum of the lines below it (%2)</translation>
    </message>
    <message>
        <source>valor final %1 difere da soma das linhas de nível inferior (%2)</source>
        <translation>closing amount %1 differs from the sum of the lines below it (%2)</translation>
    </message>
    <message>
        <source>linha de nível 1 que não é totalizadora</source>
        <translation>level-1 line that is not a total</translation>
    </message>
    <message>
        <source>linha de nível %1 sem código superior</source>
        <translation>level-%1 line without a superior code</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo: %1</source>
        <translation>Could not read the file: %1</translation>
    </message>
    <message>
        <source>linha calculada %1: %2 no arquivo, %3 pela sua fórmula</source>
        <translation>computed line %1: %2 in the file, %3 by its formula</translation>
    </message>
    <message>
        <source>UF &quot;%1&quot; inexistente</source>
        <translation>state &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>município %1 não consta da tabela de municípios</source>
        <translation>municipality %1 is not in the municipality table</translation>
    </message>
    <message>
        <source>o município %1 não pertence à UF %2</source>
        <translation>municipality %1 does not belong to state %2</translation>
    </message>
    <message>
        <source>conta &quot;%1&quot; não consta do plano de contas referencial</source>
        <translation>account &quot;%1&quot; is not in the referential chart of accounts</translation>
    </message>
    <message>
        <source>conta referencial &quot;%1&quot; sem validade no período do arquivo (%2 a %3)</source>
        <translation>referential account &quot;%1&quot; not valid in the file&apos;s period (%2 to %3)</translation>
    </message>
    <message>
        <source>verificada com --db (cadastros do sistema); sem ele, não verificada</source>
        <translation>checked with --db (the system&apos;s registries); without it, not checked</translation>
    </message>
    <message>
        <source>%1 não é o primeiro dia do mês, e o período começa em situação normal</source>
        <translation>%1 is not the first day of the month, and the period starts in a normal situation</translation>
    </message>
    <message>
        <source>%1 não é o último dia do mês, e o arquivo não tem situação especial</source>
        <translation>%1 is not the last day of the month, and the file has no special situation</translation>
    </message>
    <message>
        <source>o período de %1 a %2 passa de um ano civil</source>
        <translation>the period from %1 to %2 spans more than one calendar year</translation>
    </message>
    <message>
        <source>ECD de SCP sem a identificação da SCP</source>
        <translation>SCP bookkeeping without the SCP&apos;s identification</translation>
    </message>
    <message>
        <source>identificação de SCP numa ECD que não é de SCP</source>
        <translation>SCP identification in bookkeeping that is not an SCP&apos;s</translation>
    </message>
    <message>
        <source>a SCP tem o CNPJ do registro 0000</source>
        <translation>the SCP has the CNPJ of record 0000</translation>
    </message>
    <message>
        <source>a raiz %1 difere da raiz do CNPJ do registro 0000 (%2)</source>
        <translation>the root %1 differs from the root of record 0000&apos;s CNPJ (%2)</translation>
    </message>
    <message>
        <source>a escrituração de uma filial deve ter um só registro 0020</source>
        <translation>a branch&apos;s bookkeeping must have a single record 0020</translation>
    </message>
    <message>
        <source>&quot;%1&quot; difere da natureza do livro no I030 (&quot;%2&quot;)</source>
        <translation>&quot;%1&quot; differs from the book&apos;s nature in I030 (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>registro %1 sob a conta sintética &quot;%2&quot;</source>
        <translation>record %1 under the synthetic account &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não declarado no registro I100</source>
        <translation>&quot;%1&quot; not declared in record I100</translation>
    </message>
    <message>
        <source>conta &quot;%1&quot; e centro de custos &quot;%2&quot; repetidos</source>
        <translation>account &quot;%1&quot; and cost centre &quot;%2&quot; repeated</translation>
    </message>
    <message>
        <source>data %1 repetida</source>
        <translation>date %1 repeated</translation>
    </message>
    <message>
        <source>conta &quot;%1&quot; não é de resultado (natureza %2)</source>
        <translation>account &quot;%1&quot; is not a result account (nature %2)</translation>
    </message>
    <message>
        <source>o balanço tem %1 linhas de nível 1; deve ter 2</source>
        <translation>the balance sheet has %1 level-1 lines; it must have 2</translation>
    </message>
    <message>
        <source>o balanço não tem uma linha de nível 1 do ativo e uma do passivo</source>
        <translation>the balance sheet lacks one level-1 line of assets and one of liabilities</translation>
    </message>
    <message>
        <source>o balanço não tem linha de detalhe</source>
        <translation>the balance sheet has no detail line</translation>
    </message>
    <message>
        <source>linhas de detalhe: ativo inicial %1, passivo e patrimônio líquido iniciais %2</source>
        <translation>detail lines: opening assets %1, opening liabilities and equity %2</translation>
    </message>
    <message>
        <source>linhas de detalhe: ativo final %1, passivo e patrimônio líquido finais %2</source>
        <translation>detail lines: closing assets %1, closing liabilities and equity %2</translation>
    </message>
    <message>
        <source>a demonstração do resultado não tem linha de nível 1</source>
        <translation>the income statement has no level-1 line</translation>
    </message>
    <message>
        <source>código &quot;%1&quot; repetido</source>
        <translation>code &quot;%1&quot; repeated</translation>
    </message>
    <message>
        <source>linha de nível 1 com código superior</source>
        <translation>level-1 line with a superior code</translation>
    </message>
    <message>
        <source>código superior &quot;%1&quot; não é totalizador</source>
        <translation>superior code &quot;%1&quot; is not a totalling line</translation>
    </message>
    <message>
        <source>nível %1 não é maior que o do código superior (%2)</source>
        <translation>level %1 is not greater than the superior code&apos;s (%2)</translation>
    </message>
    <message>
        <source>segunda linha de nível 1 na demonstração do resultado</source>
        <translation>second level-1 line in the income statement</translation>
    </message>
    <message>
        <source>número de ordem &quot;%1&quot; repetido</source>
        <translation>order number &quot;%1&quot; repeated</translation>
    </message>
    <message>
        <source>signatário &quot;%1&quot; com a qualificação %2 repetido</source>
        <translation>signatory &quot;%1&quot; with qualification %2 repeated</translation>
    </message>
    <message>
        <source>o contador não pode ser o responsável legal</source>
        <translation>the accountant cannot be the legal representative</translation>
    </message>
    <message>
        <source>campo obrigatório para o contador</source>
        <translation>required field for the accountant</translation>
    </message>
    <message>
        <source>a escrituração deve ser assinada por um contador (900) e por outro signatário</source>
        <translation>the bookkeeping must be signed by an accountant (900) and by another signatory</translation>
    </message>
    <message>
        <source>nenhum signatário é o responsável legal</source>
        <translation>no signatory is the legal representative</translation>
    </message>
    <message>
        <source>data %1 depois do fim do arquivo (%2)</source>
        <translation>date %1 after the end of the file (%2)</translation>
    </message>
    <message>
        <source>conta &quot;%1&quot; declarada mais de uma vez</source>
        <translation>account &quot;%1&quot; declared more than once</translation>
    </message>
    <message>
        <source>o período de %1 a %2 não está num só mês</source>
        <translation>the period from %1 to %2 is not within one month</translation>
    </message>
    <message>
        <source>segundo período do mês %1</source>
        <translation>second period of month %1</translation>
    </message>
    <message>
        <source>lançamento extemporâneo sem a data do lançamento de origem</source>
        <translation>late entry without the original entry&apos;s date</translation>
    </message>
    <message>
        <source>data de origem num lançamento que não é extemporâneo</source>
        <translation>original date in an entry that is not a late entry</translation>
    </message>
    <message>
        <source>data de origem %1 não é anterior ao início do arquivo (%2)</source>
        <translation>original date %1 is not before the start of the file (%2)</translation>
    </message>
    <message>
        <source>partida sem histórico e sem histórico padronizado</source>
        <translation>item without a history and without a standard history</translation>
    </message>
    <message>
        <source>lançamento extemporâneo na conta de resultado &quot;%1&quot;</source>
        <translation>late entry in the result account &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; tem caracteres que não são letras nem números</source>
        <translation>&quot;%1&quot; has characters that are neither letters nor digits</translation>
    </message>
    <message>
        <source>o validador só avisa: não impede a entrega</source>
        <translation>the validator only warns: it does not prevent filing</translation>
    </message>
    <message>
        <source>centro de custos &quot;%1&quot; e código de aglutinação &quot;%2&quot; repetidos na conta</source>
        <translation>cost centre &quot;%1&quot; and aggregation code &quot;%2&quot; repeated in the account</translation>
    </message>
    <message>
        <source>o código de aglutinação &quot;%1&quot; vem com e sem centro de custos na conta</source>
        <translation>aggregation code &quot;%1&quot; comes with and without a cost centre in the account</translation>
    </message>
    <message>
        <source>segundo registro %1 no arquivo</source>
        <translation>second record %1 in the file</translation>
    </message>
    <message>
        <source>indicador do saldo inicial em branco (D ou C, também com saldo zero)</source>
        <translation>opening balance indicator left blank (D or C, also for a zero balance)</translation>
    </message>
    <message>
        <source>indicador do saldo final em branco (D ou C, também com saldo zero)</source>
        <translation>closing balance indicator left blank (D or C, also for a zero balance)</translation>
    </message>
    <message>
        <source>nenhum registro I350 na data do encerramento do exercício social (%1)</source>
        <translation>no record I350 on the date the fiscal year closes (%1)</translation>
    </message>
    <message>
        <source>resultado antes do encerramento sem lançamento de encerramento (I200 com IND_LCTO &quot;E&quot;)</source>
        <translation>result before closing without a closing entry (I200 with IND_LCTO &quot;E&quot;)</translation>
    </message>
    <message>
        <source>evento %1 sem as empresas envolvidas (registro K115)</source>
        <translation>event %1 without the companies involved (record K115)</translation>
    </message>
    <message>
        <source>evento %1 não admite registros K115</source>
        <translation>event %1 admits no K115 records</translation>
    </message>
    <message>
        <source>os percentuais das empresas envolvidas somam %1, mais que 100</source>
        <translation>the percentages of the companies involved add up to %1, more than 100</translation>
    </message>
    <message>
        <source>evento societário indicado sem registro K110</source>
        <translation>corporate event indicated without record K110</translation>
    </message>
    <message>
        <source>registros K110 numa empresa sem evento societário</source>
        <translation>K110 records for a company without a corporate event</translation>
    </message>
    <message>
        <source>valor eliminado %1 e contrapartidas (K315) %2 não somam zero</source>
        <translation>eliminated amount %1 and counterparts (K315) %2 do not add up to zero</translation>
    </message>
    <message>
        <source>eliminações de %1 sem registro K310</source>
        <translation>eliminations of %1 without record K310</translation>
    </message>
    <message>
        <source>eliminações de %1, mas os registros K310 somam %2</source>
        <translation>eliminations of %1, but the K310 records add up to %2</translation>
    </message>
    <message>
        <source>data final %1 anterior à inicial %2</source>
        <translation>end date %1 before the start date %2</translation>
    </message>
    <message>
        <source>o período de %1 a %2 passa de um ano</source>
        <translation>the period from %1 to %2 is longer than a year</translation>
    </message>
    <message>
        <source>empresa &quot;%1&quot; declarada mais de uma vez</source>
        <translation>company &quot;%1&quot; declared more than once</translation>
    </message>
    <message>
        <source>condição %1 incompatível com o evento %2 do registro K110</source>
        <translation>condition %1 incompatible with event %2 of record K110</translation>
    </message>
    <message>
        <source>conta &quot;%1&quot; não declarada como analítica no registro K200</source>
        <translation>account &quot;%1&quot; not declared as analytic in record K200</translation>
    </message>
    <message>
        <source>aglutinado %1 − eliminações %2 = %3, mas o consolidado é %4</source>
        <translation>aggregated %1 − eliminations %2 = %3, but the consolidated amount is %4</translation>
    </message>
    <message>
        <source>escrituração consolidada que termina em dezembro sem o registro K030</source>
        <translation>consolidated bookkeeping ending in December without record K030</translation>
    </message>
    <message>
        <source>registro K030 numa escrituração que não é consolidada ou não termina em dezembro</source>
        <translation>record K030 in bookkeeping that is not consolidated or does not end in December</translation>
    </message>
    <message>
        <source>nenhuma empresa do conglomerado com a raiz do CNPJ do registro 0000 (%1)</source>
        <translation>no company of the group with the CNPJ root of record 0000 (%1)</translation>
    </message>
    <message>
        <source>empresa &quot;%1&quot; não declarada no registro K100</source>
        <translation>company &quot;%1&quot; not declared in record K100</translation>
    </message>
    <message>
        <source>conta &quot;%1&quot; sem registro K300</source>
        <translation>account &quot;%1&quot; without record K300</translation>
    </message>
    <message>
        <source>%1 não é o primeiro dia do mês, e o arquivo não tem situação especial</source>
        <translation>%1 is not the first day of the month, and the file has no special situation</translation>
    </message>
    <message>
        <source>identificação &quot;%1&quot; difere da primeira subconta da conta &quot;%2&quot; (&quot;%3&quot;)</source>
        <translation>identification &quot;%1&quot; differs from the first subaccount of account &quot;%2&quot; (&quot;%3&quot;)</translation>
    </message>
    <message>
        <source>subconta &quot;%1&quot; já correlata à conta &quot;%2&quot;</source>
        <translation>subaccount &quot;%1&quot; already correlated to account &quot;%2&quot;</translation>
    </message>
    <message>
        <source>terceira subconta de natureza 90 a 93 da conta &quot;%1&quot;</source>
        <translation>third subaccount of nature 90 to 93 of account &quot;%1&quot;</translation>
    </message>
    <message>
        <source>subconta &quot;%1&quot; não declarada no plano de contas</source>
        <translation>subaccount &quot;%1&quot; not declared in the chart of accounts</translation>
    </message>
    <message>
        <source>a subconta &quot;%1&quot; tem subcontas correlatas próprias</source>
        <translation>subaccount &quot;%1&quot; has correlated subaccounts of its own</translation>
    </message>
    <message>
        <source>plano referencial %1 informado, e nenhuma conta mapeada nele (registro I051)</source>
        <translation>referential chart %1 given, and no account mapped to it (record I051)</translation>
    </message>
    <message>
        <source>segundo registro I012 numa escrituração de forma %1</source>
        <translation>second record I012 in bookkeeping of form %1</translation>
    </message>
    <message>
        <source>campo adicional %1 do registro %2 repetido</source>
        <translation>additional field %1 of record %2 repeated</translation>
    </message>
    <message>
        <source>transferência de saldos no período de %1, fora do primeiro mês do arquivo</source>
        <translation>balance transfer in the period of %1, outside the first month of the file</translation>
    </message>
    <message>
        <source>transferência de saldos num período que não começa em %1</source>
        <translation>balance transfer in a period that does not start on %1</translation>
    </message>
    <message>
        <source>nenhuma demonstração (J005 com J100 e J150) na data do encerramento do exercício social (%1)</source>
        <translation>no statements (J005 with J100 and J150) on the date the fiscal year closes (%1)</translation>
    </message>
    <message>
        <source>saldo inicial %1 + fatos contábeis (J215) %2 = %3, mas o saldo final é %4</source>
        <translation>opening balance %1 + accounting facts (J215) %2 = %3, but the closing balance is %4</translation>
    </message>
    <message>
        <source>nenhum registro I350 na data final das demonstrações (%1)</source>
        <translation>no record I350 on the end date of the statements (%1)</translation>
    </message>
    <message>
        <source>demonstrações consolidadas ou de outra pessoa jurídica sem cabeçalho</source>
        <translation>consolidated statements or statements of another legal entity without a header</translation>
    </message>
    <message>
        <source>tipo de demonstração %1 difere do primeiro registro J210 do período (%2)</source>
        <translation>statement type %1 differs from the first J210 record of the period (%2)</translation>
    </message>
    <message>
        <source>código de aglutinação &quot;%1&quot; de nenhuma conta analítica (registro I052)</source>
        <translation>aggregation code &quot;%1&quot; of no analytic account (record I052)</translation>
    </message>
    <message>
        <source>código de aglutinação &quot;%1&quot; de contas que não são do patrimônio líquido</source>
        <translation>aggregation code &quot;%1&quot; of accounts that are not equity accounts</translation>
    </message>
    <message>
        <source>referência a notas explicativas sem documento que as traga (J800 de tipo 010, 011, 012 ou 999)</source>
        <translation>reference to explanatory notes without a document carrying them (J800 of type 010, 011, 012 or 999)</translation>
    </message>
    <message>
        <source>linha totalizadora com o código de aglutinação &quot;%1&quot; de contas analíticas (registro I052)</source>
        <translation>totalling line with the aggregation code &quot;%1&quot; of analytic accounts (record I052)</translation>
    </message>
    <message>
        <source>código de aglutinação &quot;%1&quot; de contas que não são do ativo, do passivo nem do patrimônio líquido</source>
        <translation>aggregation code &quot;%1&quot; of accounts that are neither assets, liabilities nor equity</translation>
    </message>
    <message>
        <source>código de aglutinação &quot;%1&quot; de contas que não são de resultado</source>
        <translation>aggregation code &quot;%1&quot; of accounts that are not result accounts</translation>
    </message>
    <message>
        <source>um CNPJ assina o termo só como auditor independente (920), não como %1</source>
        <translation>a CNPJ signs the term only as independent auditor (920), not as %1</translation>
    </message>
    <message>
        <source>campo obrigatório para o contador do termo</source>
        <translation>required field for the accountant of the term</translation>
    </message>
    <message>
        <source>o termo de verificação deve ser assinado por um contador (910)</source>
        <translation>the verification term must be signed by an accountant (910)</translation>
    </message>
    <message>
        <source>auditor pessoa física sem o registro na CVM</source>
        <translation>individual auditor without the CVM registration</translation>
    </message>
    <message>
        <source>percentual &quot;%1&quot; maior que 100</source>
        <translation>percentage &quot;%1&quot; greater than 100</translation>
    </message>
    <message>
        <source>&quot;%1&quot; menor que zero</source>
        <translation>&quot;%1&quot; less than zero</translation>
    </message>
    <message>
        <source>demonstrações sem balanço patrimonial (J100)</source>
        <translation>statements without a balance sheet (J100)</translation>
    </message>
    <message>
        <source>demonstrações sem demonstração do resultado (J150)</source>
        <translation>statements without an income statement (J150)</translation>
    </message>
    <message>
        <source>o documento contém o registro %1</source>
        <translation>the document contains record %1</translation>
    </message>
    <message>
        <source>arquivo de %1 MB com mais de um mês (%2 a %3): acima de 1 GB, um mês por arquivo</source>
        <translation>file of %1 MB with more than one month (%2 to %3): above 1 GB, one month per file</translation>
    </message>
    <message>
        <source>depende da escrituração anterior (bloco C), que o programa da Receita recupera</source>
        <translation>depends on the previous bookkeeping (block C), which the tax authority&apos;s program recovers</translation>
    </message>
    <message>
        <source>o manual só cita o nome da regra, sem dizer o que ela confere</source>
        <translation>the manual only names the rule, without saying what it checks</translation>
    </message>
    <message>
        <source>período de %1 a %2 fora do período do arquivo (%3 a %4)</source>
        <translation>period from %1 to %2 outside the period of the file (%3 to %4)</translation>
    </message>
    <message>
        <source>%1 SCP declaradas, o arquivo tem %2 registros 0035</source>
        <translation>%1 SCPs declared, the file has %2 records 0035</translation>
    </message>
    <message>
        <source>conta analítica &quot;%1&quot; sem mapeamento referencial (registro J051)</source>
        <translation>analytic account &quot;%1&quot; without a referential mapping (record J051)</translation>
    </message>
    <message>
        <source>%1 da conta &quot;%2&quot;, mas os registros %3 somam %4</source>
        <translation>%1 on account &quot;%2&quot;, but the %3 records add up to %4</translation>
    </message>
    <message>
        <source>conta referencial &quot;%1&quot; não mapeada para a conta &quot;%2&quot; no registro J051</source>
        <translation>referential account &quot;%1&quot; not mapped to account &quot;%2&quot; in record J051</translation>
    </message>
    <message>
        <source>ano de %1 fora do admitido pelo período consolidado (K030 até %2)</source>
        <translation>year of %1 outside what the consolidated period allows (K030 up to %2)</translation>
    </message>
    <message>
        <source>CNPJ informado para uma empresa de fora do Brasil (país %1)</source>
        <translation>CNPJ given for a company outside Brazil (country %1)</translation>
    </message>
    <message>
        <source>mapeamento sob uma conta consolidada sintética</source>
        <translation>mapping under a synthetic consolidated account</translation>
    </message>
    <message>
        <source>escrituração consolidada que não termina em dezembro</source>
        <translation>consolidated bookkeeping that does not end in December</translation>
    </message>
    <message>
        <source>a escrituração de uma filial não é consolidada</source>
        <translation>a branch&apos;s bookkeeping is not consolidated</translation>
    </message>
    <message>
        <source>participante de fora do Brasil (país %1) com %2</source>
        <translation>participant outside Brazil (country %1) with %2</translation>
    </message>
    <message>
        <source>livro auxiliar em papel de uma empresa com registro na Junta Comercial</source>
        <translation>auxiliary book on paper for a company registered with the Board of Trade</translation>
    </message>
    <message>
        <source>%1 valores, o registro I510 declara %2 campos</source>
        <translation>%1 values, record I510 declares %2 fields</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um número com até %2 casas decimais, como o registro I510 declara</source>
        <translation>&quot;%1&quot; is not a number with at most %2 decimals, as record I510 declares</translation>
    </message>
    <message>
        <source>tamanho de fonte &quot;%1&quot; fora de 4 a 12</source>
        <translation>font size &quot;%1&quot; outside 4 to 12</translation>
    </message>
    <message>
        <source>razão auxiliar das subcontas (RAS), que os geradores não escrevem, não é conferido</source>
        <translation>the subaccounts&apos; auxiliary ledger (RAS), which the generators do not write, is not checked</translation>
    </message>
    <message>
        <source>depende da largura da página impressa, que o manual não fixa</source>
        <translation>depends on the printed page&apos;s width, which the manual leaves open</translation>
    </message>
</context>
<context>
    <name>closing</name>
    <message>
        <source>Se Forma de Apuração igual &quot;Anual&quot; a forma de apuração da estivativa mensal deve ser informada!</source>
        <translation>If the Assessment Method is &quot;Annual&quot;, the monthly estimate assessment method must be provided!</translation>
    </message>
    <message>
        <source>Se Forma de Apuração igual &quot;Trimestral&quot; a Forma de Apuração da Estivativa Mensal não deve ser informada!</source>
        <translation>If the Assessment Method is &quot;Quarterly&quot;, the Monthly Estimate Assessment Method must not be provided!</translation>
    </message>
    <message>
        <source>Se Forma de Apuração igual &quot;Anual&quot;<byte value="xd"/>Forma de Tributação no Período diferente &quot;Real&quot; ou &quot;Real Estimativa&quot;<byte value="xd"/>Forma de Apuração da Estimativa Mensal deve ser &quot;Fora do Período&quot;!</source>
        <translation>If the Assessment Method is &quot;Annual&quot;<byte value="xd"/>and the Taxation Method in the Period is not &quot;Real&quot; or &quot;Real Estimativa&quot;<byte value="xd"/>the Monthly Estimate Assessment Method must be &quot;Outside the Period&quot;!</translation>
    </message>
    <message>
        <source>Se Forma de Apuração igual &quot;Anual&quot;<byte value="xd"/>Forma de Tributação no Período igual &quot;Real&quot; ou &quot;Real Estimativa&quot;<byte value="xd"/>Forma de Apuração da Estimativa Mensal deve ser &quot;Fora do Período&quot; ou &quot;Receita Bruta&quot; ou &quot;Balanço ou Balancete&quot;!</source>
        <translation>If the Assessment Method is &quot;Annual&quot;<byte value="xd"/>and the Taxation Method in the Period is &quot;Real&quot; or &quot;Real Estimativa&quot;<byte value="xd"/>the Monthly Estimate Assessment Method must be &quot;Outside the Period&quot;, &quot;Gross Revenue&quot; or &quot;Balance Sheet or Trial Balance&quot;!</translation>
    </message>
    <message>
        <source>Um dos assinantes deve ser o Responsável Legal pela Apuração</source>
        <translation>One of the signatories must be the Legal Representative responsible for the Closing</translation>
    </message>
    <message>
        <source>O assinante da escrituração que estiver qualificado como Contador deverá ter os dados do CRC preenchidos.</source>
        <translation>The bookkeeping signatory qualified as Accountant must have the CRC data filled in.</translation>
    </message>
    <message>
        <source>A qualificação do responsável pelo termo de verificação para fins de substituição da ECD não foi informado.</source>
        <translation>The qualification of the person responsible for the verification statement for ECD replacement purposes was not provided.</translation>
    </message>
    <message>
        <source>O responsável pelo termo de verificação para fins de substituição da ECD deverá ter os dados do CRC preenchidos.</source>
        <translation>The person responsible for the verification statement for ECD replacement purposes must have the CRC data filled in.</translation>
    </message>
    <message>
        <source>O Motivo Substituição da ECD deve ser prenchido para os casos de Finalidade Escrituração Substituta e versão 7.00 do Layout.</source>
        <translation>The ECD Replacement Reason must be filled in when the Bookkeeping Purpose is Replacement and the Layout version is 7.00.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe a data inicial.</source>
        <translation>WARNING! Enter the start date.</translation>
    </message>
    <message>
        <source>Empresa não encontrada ou não é uma Empresa Matriz!</source>
        <translation>Company not found or not a head office!</translation>
    </message>
    <message>
        <source>O Período de Consolidação deverá pertencer ao Período da Apuração! Por favor, verifique! </source>
        <translation>The Consolidation Period must lie within the Closing Period! Please check! </translation>
    </message>
    <message>
        <source>É necessário informar a Conta Contábil para o Mapeamento de Contas! </source>
        <translation>The Ledger Account must be given for the Account Mapping! </translation>
    </message>
    <message>
        <source>A Empresa informada deverá ser diferente da Empresa da Apuração! Por favor, verifique! </source>
        <translation>The company given must differ from the Closing&apos;s company! Please check! </translation>
    </message>
    <message>
        <source>Conta Contábil não encontrada!</source>
        <translation>Ledger account not found!</translation>
    </message>
    <message>
        <source>Não é permitido informar Contas Sintéticas! Por favor, verifique!</source>
        <translation>Summary accounts are not allowed! Please check!</translation>
    </message>
    <message>
        <source>Para a escrituração da própria SCP (Indicador do Tipo da ECD/ECF 2) é necessário informar o Código SCP.</source>
        <translation>For the SCP&apos;s own bookkeeping (ECD/ECF Type Indicator 2) the SCP Code must be given.</translation>
    </message>
    <message>
        <source>O Código SCP só pode ser informado quando a empresa participa de SCP (Indicador do Tipo da ECD/ECF 1 ou 2).</source>
        <translation>The SCP Code may only be given when the company takes part in an SCP (ECD/ECF Type Indicator 1 or 2).</translation>
    </message>
</context>
<context>
    <name>closing::GeracaoArquivos</name>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2.</source>
        <translation>Could not write the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Operação não permitida! Não existe apuração fechada no período informado.</source>
        <translation>Operation not allowed! There is no closed closing in the given period.</translation>
    </message>
    <message>
        <source>Operação não permitida! Informar o caminho do arquivo ECD.</source>
        <translation>Operation not allowed! Enter the path of the ECD file.</translation>
    </message>
    <message>
        <source>Não há gerador de ECD para o leiaute %1.</source>
        <translation>There is no ECD generator for layout %1.</translation>
    </message>
    <message>
        <source>Operação não permitida!<byte value="xd"/>É necessário Informar o Termo de Verificação quando a Finalidade da Escrituração for Substituta.</source>
        <translation>Operation not allowed!<byte value="xd"/>The Verification Statement must be provided when the Bookkeeping Purpose is Replacement.</translation>
    </message>
    <message>
        <source>A Apuração Contábil precisa estar fechada para gerar o arquivo do SPED ECF!</source>
        <translation>The Accounting Closing must be closed to generate the SPED ECF file!</translation>
    </message>
    <message>
        <source>É necessário informar o Caminho! Por favor, verifique!</source>
        <translation>The Path must be provided! Please check!</translation>
    </message>
    <message>
        <source>É necessário escolher uma opção para o campo Retificadora! Por favor, verifique!</source>
        <translation>An option must be chosen for the Rectifying field! Please check!</translation>
    </message>
    <message>
        <source>Não foi encontrado o arquivo gerado para a transmissão do SPED ECD!</source>
        <translation>The generated file for the SPED ECD transmission was not found!</translation>
    </message>
    <message>
        <source>Não foi encontrado o arquivo gerado para a transmissão do SPED ECF!</source>
        <translation>The generated file for the SPED ECF transmission was not found!</translation>
    </message>
    <message>
        <source>Arquivo Exportado com sucesso!</source>
        <translation>File exported successfully!</translation>
    </message>
    <message>
        <source>Salvar como</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Arquivo Texto (*.txt *.TXT);;Todos (*)</source>
        <translation>Text File (*.txt *.TXT);;All (*)</translation>
    </message>
    <message>
        <source>Não há gerador de ECF para o leiaute %1.</source>
        <translation>There is no ECF generator for layout %1.</translation>
    </message>
</context>
<context>
    <name>closing::PaginaIrpjCsll</name>
    <message>
        <source>LALUR</source>
        <translation>LALUR</translation>
    </message>
    <message>
        <source>LACS</source>
        <translation>LACS</translation>
    </message>
    <message>
        <source>L210 - Informativo da Composição de Custos</source>
        <translation>L210 - Cost Composition Statement</translation>
    </message>
    <message>
        <source>M010 - Identificação da Conta na parte B do e-Lalur</source>
        <translation>M010 - Part B Account Identification of the e-Lalur</translation>
    </message>
    <message>
        <source>M010 - Identificação da Conta na Parte B do e-Lacs</source>
        <translation>M010 - Part B Account Identification of the e-Lacs</translation>
    </message>
    <message>
        <source>M300 - Demonstração do Lucro Real</source>
        <translation>M300 - Taxable Profit Statement</translation>
    </message>
    <message>
        <source>M350 - Demonstração da Base de Cálculo da CSLL</source>
        <translation>M350 - CSLL Tax Base Statement</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Inserir conta da parte B</source>
        <translation>Insert Part B account</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Alterar conta da parte B</source>
        <translation>Change Part B account</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Excluir conta da parte B</source>
        <translation>Delete Part B account</translation>
    </message>
    <message>
        <source>Código Conta no e-Lalur</source>
        <translation>e-Lalur Account Code</translation>
    </message>
    <message>
        <source>Código Conta no e-Lacs</source>
        <translation>e-Lacs Account Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Creation Date</translation>
    </message>
    <message>
        <source>Código Parte B</source>
        <translation>Part B Code</translation>
    </message>
    <message>
        <source>Saldo Inicial</source>
        <translation>Opening Balance</translation>
    </message>
    <message>
        <source>D/C</source>
        <translation>D/C</translation>
    </message>
    <message>
        <source>Anual</source>
        <translation>Annual</translation>
    </message>
    <message>
        <source>%1º Trimestre</source>
        <translation>Quarter %1</translation>
    </message>
    <message>
        <source>Alterar a linha</source>
        <translation>Change the line</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copiar parametrização do M300, M310 e M312</source>
        <translation>Copy the M300, M310 and M312 set-up</translation>
    </message>
    <message>
        <source>Copiar parametrização do M350, M360 e M362</source>
        <translation>Copy the M350, M360 and M362 set-up</translation>
    </message>
    <message>
        <source>Copiar parametrização do M300 e Registros Filhos</source>
        <translation>Copy the M300 set-up and child records</translation>
    </message>
    <message>
        <source>Copiar parametrização do M350 e Registros Filhos</source>
        <translation>Copy the M350 set-up and child records</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Atualiza Totais</source>
        <translation>Update Totals</translation>
    </message>
    <message>
        <source>Força a Atualização dos Totais da no Trimestre Habilitado</source>
        <translation>Forces the totals of the enabled quarter to be updated</translation>
    </message>
    <message>
        <source>Esse processo leva algum tempo, por favor, aguarde...</source>
        <translation>This process takes some time, please wait...</translation>
    </message>
    <message>
        <source>Copiar parametrização do L210 e Registros Filhos</source>
        <translation>Copy the L210 set-up and child records</translation>
    </message>
</context>
<context>
    <name>closing::RegrasApuracao</name>
    <message>
        <source>Apuração Contábil</source>
        <translation>Accounting Closing</translation>
    </message>
    <message>
        <source>Data Situação Especial precisa ser maior que Data Inicial! Por favor, verifique!</source>
        <translation>Special Situation Date must be later than Start Date! Please check!</translation>
    </message>
    <message>
        <source>Não é possível excluir o período de apuração contábil pois o mesmo se encontra fechado!</source>
        <translation>The accounting closing period cannot be deleted because it is closed!</translation>
    </message>
    <message>
        <source>da aba &quot;Questionário&quot; estiver valendo &apos;Sim&apos;, é necessário que ao menos um do campos da aba &quot;Identificação dos Tipos de Programa&quot; também esteja valendo &apos;Sim&apos;!</source>
        <translation>on the &quot;Questionnaire&quot; tab is set to &apos;Yes&apos;, at least one of the fields on the &quot;Program Type Identification&quot; tab must also be set to &apos;Yes&apos;!</translation>
    </message>
    <message>
        <source>Operação não permitida! Existem períodos de apuração posterior ao atual já fechados.</source>
        <translation>Operation not allowed! There are already closed periods after the current one.</translation>
    </message>
    <message>
        <source>Operação não permitida! Existem períodos de apuração anterior ao atual em aberto.</source>
        <translation>Operation not allowed! There are open periods before the current one.</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>A apuração contábil %1 não foi encontrada.</source>
        <translation>Accounting closing %1 was not found.</translation>
    </message>
    <message>
        <source>A apuração contábil %1 já está fechada.</source>
        <translation>Accounting closing %1 is already closed.</translation>
    </message>
    <message>
        <source>A apuração contábil %1 já está aberta.</source>
        <translation>Accounting closing %1 is already open.</translation>
    </message>
    <message>
        <source>PJ Sujeita à Alíquota da CSLL de 9% ou 15% ou 20%</source>
        <translation>Company subject to the CSLL rate of 9%, 15% or 20%</translation>
    </message>
    <message>
        <source>PJ Sujeita à Alíquota da CSLL de 9% ou 17% ou 20%</source>
        <translation>Company subject to the CSLL rate of 9%, 17% or 20%</translation>
    </message>
    <message>
        <source>PJ Sujeita à Alíquota da CSLL de 15%</source>
        <translation>Company subject to the CSLL rate of 15%</translation>
    </message>
</context>
<context>
    <name>closing::RegrasConsolidacao</name>
    <message>
        <source>A Empresa %1 já participa desta Consolidação! Por favor, verifique! </source>
        <translation>Company %1 already takes part in this consolidation! Please check! </translation>
    </message>
</context>
<context>
    <name>closing::RegrasExtemporaneos</name>
    <message>
        <source>Atenção! A Data Inicial deve ser menor que a Data Inicial da Apuração. Por favor, verifique!</source>
        <translation>Attention! The Start Date must be earlier than the Start Date of the Closing. Please check!</translation>
    </message>
    <message>
        <source>Atenção! A Data Final não pode ser menor que a Data Inicial. Por favor, verifique!</source>
        <translation>Attention! The End Date cannot be earlier than the Start Date. Please check!</translation>
    </message>
    <message>
        <source>Atenção! A Data Final deve ser menor que a Data Inicial da Apuração. Por favor, verifique!</source>
        <translation>Attention! The End Date must be earlier than the Start Date of the Closing. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É necessário preencher a Data Início e Data Fim da pesquisa. Por favor, verifique!</source>
        <translation>Attention! The Start Date and End Date of the search must be filled in. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Tem certeza que deseja excluir o registro selecionado?</source>
        <translation>Attention! Are you sure you want to delete the selected record?</translation>
    </message>
</context>
<context>
    <name>closing::RegrasY600</name>
    <message>
        <source>Pais não encontrado ou não esta preenchido o Código SISCOMEX!</source>
        <translation>Country not found or its SISCOMEX code is not filled in!</translation>
    </message>
    <message>
        <source>Qualificação do Representante Legal não esta preenchido. Por favor Verifique!</source>
        <translation>The Legal Representative&apos;s Qualification is not filled in. Please check!</translation>
    </message>
</context>
<context>
    <name>closing::TF_ApuracaoContabil</name>
    <message>
        <source>Apuração Contábil</source>
        <translation>Accounting Closing</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Locate</translation>
    </message>
    <message>
        <source>Chave Apuração</source>
        <translation>Closing Key</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Usuário Apuração</source>
        <translation>Closing Creation User</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Closing Date</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Closing User</translation>
    </message>
</context>
<context>
    <name>closing::TF_ApuracaoContabilDetalhe</name>
    <message>
        <source>Filiais:</source>
        <translation>Branches:</translation>
    </message>
    <message>
        <source>CNPJ/I.E. Matriz:</source>
        <translation>Head office CNPJ/I.E.:</translation>
    </message>
    <message>
        <source>Anual</source>
        <translation>Annual</translation>
    </message>
    <message>
        <source>Trimestral</source>
        <translation>Quarterly</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Optante pelo REFIS</source>
        <translation>Enrolled in REFIS</translation>
    </message>
    <message>
        <source>Optante pelo PAES</source>
        <translation>Enrolled in PAES</translation>
    </message>
    <message>
        <source>Optante pela extinção do RTT</source>
        <translation>Opted for the termination of RTT</translation>
    </message>
    <message>
        <source>Administradora de Fundos e Clubes de Investimento</source>
        <translation>Manager of Investment Funds and Clubs</translation>
    </message>
    <message>
        <source>Participações em Consórcios de Empresas</source>
        <translation>Interests in Business Consortia</translation>
    </message>
    <message>
        <source>Operações com o Exterior</source>
        <translation>Foreign Transactions</translation>
    </message>
    <message>
        <source>Participações no Exterior</source>
        <translation>Foreign Interests</translation>
    </message>
    <message>
        <source>Atividades no Exterior</source>
        <translation>Activities Abroad</translation>
    </message>
    <message>
        <source>Atividade Rural</source>
        <translation>Rural Activity</translation>
    </message>
    <message>
        <source>Doações a Campanhas Eleitorais</source>
        <translation>Donations to Election Campaigns</translation>
    </message>
    <message>
        <source>Comercial Exportadora</source>
        <translation>Trading Company (Exporter)</translation>
    </message>
    <message>
        <source>Componentes e Bens de Informática</source>
        <translation>IT Components and Goods</translation>
    </message>
    <message>
        <source>Polo Industrial de Manaus e Amazônia Ocidental</source>
        <translation>Manaus Industrial Hub and Western Amazon</translation>
    </message>
    <message>
        <source>Zonas de Processamento de Exportação</source>
        <translation>Export Processing Zones</translation>
    </message>
    <message>
        <source>Operações com Pessoa Vinculada / Interposta Pessoa / País com Tributação Favorecida</source>
        <translation>Transactions with Related Party / Intermediary / Favored Tax Jurisdiction</translation>
    </message>
    <message>
        <source>PJ Enquadrada nos artigos 48 ou 49 da IN RFB nº 1.312/2012</source>
        <translation>Entity covered by articles 48 or 49 of IN RFB No. 1,312/2012</translation>
    </message>
    <message>
        <source>Financeiras</source>
        <translation>Financial Institutions</translation>
    </message>
    <message>
        <source>Isenção e Redução do Imposto</source>
        <translation>Tax Exemption and Reduction</translation>
    </message>
    <message>
        <source>Participações Coligadas ou Controladas</source>
        <translation>Interests in Affiliates or Subsidiaries</translation>
    </message>
    <message>
        <source>Recebimentos do Exterior ou de Não Residentes</source>
        <translation>Receipts from Abroad or from Non-Residents</translation>
    </message>
    <message>
        <source>Vendas a Comercial Exportadora com Fim Específico de Exportação</source>
        <translation>Sales to Trading Companies for the Specific Purpose of Export</translation>
    </message>
    <message>
        <source>Pagamentos ao Exterior ou a Não Residentes</source>
        <translation>Payments Abroad or to Non-Residents</translation>
    </message>
    <message>
        <source>Comércio Eletrônico e Tecnologia da Informação</source>
        <translation>E-commerce and Information Technology</translation>
    </message>
    <message>
        <source>Royalties Recebidos do Brasil e do Exterior</source>
        <translation>Royalties Received from Brazil and Abroad</translation>
    </message>
    <message>
        <source>Royalties Pagos a Beneficiários do Brasil e do Exterior</source>
        <translation>Royalties Paid to Beneficiaries in Brazil and Abroad</translation>
    </message>
    <message>
        <source>Rendimentos Relativos a Serviços, Juros e Dividendos Recebidos do Brasil e do Exterior</source>
        <translation>Income from Services, Interest and Dividends Received from Brazil and Abroad</translation>
    </message>
    <message>
        <source>Áreas de Livre Comércio</source>
        <translation>Free Trade Areas</translation>
    </message>
    <message>
        <source>Inovação Tecnológica e Desenvolvimento Tecnológico</source>
        <translation>Technological Innovation and Development</translation>
    </message>
    <message>
        <source>Existe diferenças entre a contabilidade societária e FCONT</source>
        <translation>There are differences between corporate accounting and FCONT</translation>
    </message>
    <message>
        <source>Lucro da Exploração</source>
        <translation>Operating Profit (Lucro da Exploração)</translation>
    </message>
    <message>
        <source>DEREX</source>
        <translation>DEREX</translation>
    </message>
    <message>
        <source>Entidade Integrante de Grupo Multinacional</source>
        <translation>Member Entity of a Multinational Group</translation>
    </message>
    <message>
        <source>Opção pelas novas regras de preços de transferência no ano-calendário 2023</source>
        <translation>Election of the new transfer pricing rules in calendar year 2023</translation>
    </message>
    <message>
        <source>Habilita para outros tipos de benefícios fiscais</source>
        <translation>Qualified for other types of tax benefits</translation>
    </message>
    <message>
        <source>Óleo Bunker</source>
        <translation>Bunker Oil</translation>
    </message>
    <message>
        <source>REPETRO - Industrialização</source>
        <translation>REPETRO - Manufacturing</translation>
    </message>
    <message>
        <source>REPETRO - Nacional</source>
        <translation>REPETRO - Domestic</translation>
    </message>
    <message>
        <source>REPETRO - Permanente</source>
        <translation>REPETRO - Permanent</translation>
    </message>
    <message>
        <source>REPETRO - Temporário</source>
        <translation>REPETRO - Temporary</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Substituta</source>
        <translation>Replacement</translation>
    </message>
    <message>
        <source>Hash da Escrituração Substituída</source>
        <translation>Hash of the Replaced Bookkeeping</translation>
    </message>
    <message>
        <source>Termo de Verificação para Fins de Substituição</source>
        <translation>Verification Statement for Replacement Purposes</translation>
    </message>
    <message>
        <source>Motivo da Substituição</source>
        <translation>Replacement Reason</translation>
    </message>
    <message>
        <source>Responsável pelo Termo</source>
        <translation>Statement Signatory</translation>
    </message>
    <message>
        <source>CNPJ/CPF</source>
        <translation>CNPJ/CPF</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <source>Fone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Expiry</translation>
    </message>
    <message>
        <source>Qualificação</source>
        <translation>Qualification</translation>
    </message>
    <message>
        <source>Apuração Contábil Detalhe</source>
        <translation>Accounting Closing Detail</translation>
    </message>
    <message>
        <source>Apuração</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Creation Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Closing Date</translation>
    </message>
    <message>
        <source>Forma Apuração Exercício</source>
        <translation>Fiscal Year Assessment Method</translation>
    </message>
    <message>
        <source>Indicador de Situação Especial</source>
        <translation>Special Situation Indicator</translation>
    </message>
    <message>
        <source>Data Sit. Especial</source>
        <translation>Special Sit. Date</translation>
    </message>
    <message>
        <source>Indicador do Início do Período</source>
        <translation>Period Start Indicator</translation>
    </message>
    <message>
        <source>Indicador do Tipo da ECD/ECF</source>
        <translation>ECD/ECF Type Indicator</translation>
    </message>
    <message>
        <source>Código SCP</source>
        <translation>SCP Code</translation>
    </message>
    <message>
        <source>Qtd de SCP</source>
        <translation>No. of SCPs</translation>
    </message>
    <message>
        <source>Forma Tributação</source>
        <translation>Taxation Method</translation>
    </message>
    <message>
        <source>Forma Tributação no Período (Detalhe)</source>
        <translation>Taxation Method in the Period (Detail)</translation>
    </message>
    <message>
        <source>Qualificação da Pessoa Jurídica</source>
        <translation>Legal Entity Qualification</translation>
    </message>
    <message>
        <source>Forma de Apuração da Estimativa Mensal</source>
        <translation>Monthly Estimate Assessment Method</translation>
    </message>
    <message>
        <source>Escrituração</source>
        <translation>Bookkeeping</translation>
    </message>
    <message>
        <source>Cód. Qualificação do Assinante</source>
        <translation>Signatory Qualification Code</translation>
    </message>
    <message>
        <source>Método de Avaliação do Estoque Final</source>
        <translation>Closing Inventory Valuation Method</translation>
    </message>
    <message>
        <source>Critério Reconhecimento das Receitas (Lucro Presumido)</source>
        <translation>Revenue Recognition Criterion (Presumed Profit)</translation>
    </message>
    <message>
        <source>Patrimônio Remanescente em Caso de Cisão (%)</source>
        <translation>Remaining Equity in Case of Spin-off (%)</translation>
    </message>
    <message>
        <source>Código Rastreamento Plano Contas Referencial </source>
        <translation>Referential Chart of Accounts Tracking Code </translation>
    </message>
    <message>
        <source>Houve Mudança Plano de Contas</source>
        <translation>Chart of Accounts Changed</translation>
    </message>
    <message>
        <source>UF que expediu o CRC</source>
        <translation>State that issued the CRC</translation>
    </message>
    <message>
        <source>Data de Validade do CRC do contador</source>
        <translation>Accountant&apos;s CRC Expiry Date</translation>
    </message>
    <message>
        <source>Responsável Legal</source>
        <translation>Legal Representative</translation>
    </message>
    <message>
        <source>Contador</source>
        <translation>Accountant</translation>
    </message>
    <message>
        <source>Procurador / Diretor</source>
        <translation>Attorney-in-fact / Director</translation>
    </message>
    <message>
        <source>  Apuração Consolidada por CNPJ e Inscrição Estadual</source>
        <translation>  Closing Consolidated by CNPJ and State Registration</translation>
    </message>
    <message>
        <source>Parâmetros</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Fechamento</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>Gerais</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Consolidação</source>
        <translation>Consolidation</translation>
    </message>
    <message>
        <source>Lançamentos Extemporâneos</source>
        <translation>Late Entries</translation>
    </message>
    <message>
        <source>Questionário</source>
        <translation>Questionnaire</translation>
    </message>
    <message>
        <source>Identificação dos Tipos de Programa</source>
        <translation>Program Type Identification</translation>
    </message>
    <message>
        <source>IRPJ e CSLL</source>
        <translation>IRPJ and CSLL</translation>
    </message>
    <message>
        <source>Identificação dos Assinantes da Escrituração</source>
        <translation>Bookkeeping Signatory Identification</translation>
    </message>
    <message>
        <source>Y600 - Identificação e Remuneração de Sócios, Titulares, Dirigentes e Conselheiros</source>
        <translation>Y600 - Identification and Remuneration of Partners, Owners, Officers and Board Members</translation>
    </message>
    <message>
        <source>Finalidade Escrituração</source>
        <translation>Bookkeeping Purpose</translation>
    </message>
    <message>
        <source>ECD</source>
        <translation>ECD</translation>
    </message>
    <message>
        <source>ECF</source>
        <translation>ECF</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Anexar o termo</source>
        <translation>Attach the statement</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Excluir o termo anexado</source>
        <translation>Delete the attached statement</translation>
    </message>
    <message>
        <source>Reabrir</source>
        <translation>Reopen</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Já existem apurações Trimestrais, deseja apagá-las para gerar de forma anual para %1?</source>
        <translation>Quarterly closings already exist. Do you want to delete them to generate an annual one for %1?</translation>
    </message>
    <message>
        <source>Já existe apuração Anual, deseja apagá-la para gerar de forma trimestral para %1?</source>
        <translation>An Annual closing already exists. Do you want to delete it to generate quarterly ones for %1?</translation>
    </message>
    <message>
        <source>RTF Files (*.rtf)</source>
        <translation>RTF Files (*.rtf)</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao anexar o arquivo. Por favor verifique.</source>
        <translation>An error occurred while attaching the file. Please check.</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao excluir o arquivo anexado. Por favor verifique.</source>
        <translation>An error occurred while deleting the attached file. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe a data inicial.</source>
        <translation>WARNING! Enter the start date.</translation>
    </message>
    <message>
        <source>Gerando arquivo %1...</source>
        <translation>Generating file %1...</translation>
    </message>
    <message>
        <source>Versão</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Justificativa Diferênça ECF x ECD</source>
        <translation>Justification of the ECF x ECD Difference</translation>
    </message>
    <message>
        <source>ECF Original</source>
        <translation>Original ECF</translation>
    </message>
    <message>
        <source>ECF Retificadora</source>
        <translation>Rectifying ECF</translation>
    </message>
    <message>
        <source>ECF original com mudança de forma de tributação</source>
        <translation>Original ECF with change of taxation method</translation>
    </message>
    <message>
        <source>Caminho</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Última Data Geração</source>
        <translation>Last Generation Date</translation>
    </message>
    <message>
        <source>Escolher o arquivo (F3)</source>
        <translation>Choose the file (F3)</translation>
    </message>
    <message>
        <source>Gerar</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Inserir Y600</source>
        <translation>Insert Y600</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Alterar Y600</source>
        <translation>Change Y600</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Excluir Y600</source>
        <translation>Delete Y600</translation>
    </message>
    <message>
        <source>Data Alteração no Quadro Societário</source>
        <translation>Date of Change in the Partner Structure</translation>
    </message>
    <message>
        <source>Data Fim Societário</source>
        <translation>Partnership End Date</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Lançamentos Contabeis</source>
        <translation>Accounting Entries</translation>
    </message>
    <message>
        <source>Itens do Lançamento</source>
        <translation>Entry Items</translation>
    </message>
    <message>
        <source>Inserir lançamento extemporâneo</source>
        <translation>Insert late entry</translation>
    </message>
    <message>
        <source>Excluir lançamento extemporâneo</source>
        <translation>Delete late entry</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Sequencia</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complement</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Objeto de Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>O. Analítica</source>
        <translation>Analytic O.</translation>
    </message>
    <message>
        <source>Código Analítico</source>
        <translation>Analytic Code</translation>
    </message>
    <message>
        <source>Possui Escrituração Consolidada</source>
        <translation>Has Consolidated Bookkeeping</translation>
    </message>
    <message>
        <source>Empresas Consolidadas</source>
        <translation>Consolidated Companies</translation>
    </message>
    <message>
        <source>Plano de Contas Consolidado</source>
        <translation>Consolidated Chart of Accounts</translation>
    </message>
    <message>
        <source>Inserir Empresa Consolidada</source>
        <translation>Insert Consolidated Company</translation>
    </message>
    <message>
        <source>Alterar Empresa Consolidada</source>
        <translation>Change Consolidated Company</translation>
    </message>
    <message>
        <source>Excluir Empresa Consolidada</source>
        <translation>Delete Consolidated Company</translation>
    </message>
    <message>
        <source>Alterar Plano de Contas</source>
        <translation>Change Chart of Accounts</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Participação</source>
        <translation>Participation</translation>
    </message>
    <message>
        <source>Eliminado</source>
        <translation>Eliminated</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Descrição Conta</source>
        <translation>Account Description</translation>
    </message>
    <message>
        <source>Mapeamento</source>
        <translation>Mapping</translation>
    </message>
    <message>
        <source>Crédito</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Débito</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo &quot;%1&quot;: %2.</source>
        <translation>Could not read the file &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>closing::TF_ApuracaoContabilEmpresaConsolidada</name>
    <message>
        <source>Detalhes da Empresa Consolidada</source>
        <translation>Consolidated Company Details</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Participação</source>
        <translation>Participation</translation>
    </message>
    <message>
        <source>Consolidação</source>
        <translation>Consolidation</translation>
    </message>
    <message>
        <source>Pesquisar Cliente</source>
        <translation>Search Customer</translation>
    </message>
    <message>
        <source>Empresa não encontrada ou não é uma Empresa Matiz!</source>
        <translation>Company not found or not a head office!</translation>
    </message>
</context>
<context>
    <name>closing::TF_ApuracaoContabilPlanoContasConsolidado</name>
    <message>
        <source>Detalhes - Plano de Contas Consolidado</source>
        <translation>Details - Consolidated Chart of Accounts</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Empresa Participante</source>
        <translation>Participating Company</translation>
    </message>
    <message>
        <source>Contra Partida</source>
        <translation>Counterpart</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>D/C</source>
        <translation>D/C</translation>
    </message>
    <message>
        <source>Mapeamento de Contas</source>
        <translation>Account Mapping</translation>
    </message>
    <message>
        <source>Valores Eliminados</source>
        <translation>Eliminated Values</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Inserir item</source>
        <translation>Insert item</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Alterar item</source>
        <translation>Change item</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Excluir item</source>
        <translation>Delete item</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Gravar item</source>
        <translation>Save item</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancelar item</source>
        <translation>Cancel item</translation>
    </message>
    <message>
        <source>Pesquisar Empresa</source>
        <translation>Search Company</translation>
    </message>
    <message>
        <source>Pesquisar Conta</source>
        <translation>Search Account</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
</context>
<context>
    <name>closing::TF_ApuracaoContabilY600</name>
    <message>
        <source>Detalhe Y600 - Identificação e Remuneração de Sócios; Titulares; Dirigentes e Conselheiros</source>
        <translation>Y600 Detail - Identification and Remuneration of Partners; Owners; Officers and Board Members</translation>
    </message>
    <message>
        <source>Data Alteração no Quadro Societário</source>
        <translation>Date of Change in the Partner Structure</translation>
    </message>
    <message>
        <source>Data Fim Societário</source>
        <translation>Partnership End Date</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Indicador de Qualificação do Sócio</source>
        <translation>Partner Qualification Indicator</translation>
    </message>
    <message>
        <source>CNPJ/CPF</source>
        <translation>CNPJ/CPF</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Qualificação</source>
        <translation>Qualification</translation>
    </message>
    <message>
        <source>Percentual s/ Capital Total</source>
        <translation>Percentage of Total Capital</translation>
    </message>
    <message>
        <source>Percentual s/ Capital Vontante</source>
        <translation>Percentage of Voting Capital</translation>
    </message>
    <message>
        <source>CPF Representante Legal</source>
        <translation>Legal Representative&apos;s CPF</translation>
    </message>
    <message>
        <source>Qualificação do Representante Legal</source>
        <translation>Legal Representative&apos;s Qualification</translation>
    </message>
    <message>
        <source>Remuneração do Trabalho</source>
        <translation>Remuneration for Work</translation>
    </message>
    <message>
        <source>Lucros/Dividendos</source>
        <translation>Profits/Dividends</translation>
    </message>
    <message>
        <source>Juros sobre o Capital Próprio</source>
        <translation>Interest on Equity</translation>
    </message>
    <message>
        <source>Demais Rendimentos</source>
        <translation>Other Income</translation>
    </message>
    <message>
        <source>IR retido na Fonte</source>
        <translation>Income Tax Withheld at Source</translation>
    </message>
    <message>
        <source>Fundo de Investimento</source>
        <translation>Investment Fund</translation>
    </message>
    <message>
        <source>Pessoa Física</source>
        <translation>Natural Person</translation>
    </message>
    <message>
        <source>Pessoa Jurídica</source>
        <translation>Legal Entity</translation>
    </message>
    <message>
        <source>Pesquisar País</source>
        <translation>Search Country</translation>
    </message>
    <message>
        <source>Atenção! Para CPF preencha com 11 digitos.</source>
        <translation>Attention! For CPF enter 11 digits.</translation>
    </message>
</context>
<context>
    <name>closing::TF_MotivoLancamentoExtemporaneo</name>
    <message>
        <source>Motivo Lançamento Extemporaneo</source>
        <translation>Late Entry Reason</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>C&amp;onfirm</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>db</name>
    <message>
        <source>O banco de dados &quot;%1&quot; não existe. Um banco novo é criado por &quot;apuracao init&quot; ou &quot;apuracao demo&quot;.</source>
        <translation>The database &quot;%1&quot; does not exist. A new database is created by &quot;apuracao init&quot; or &quot;apuracao demo&quot;.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados não está disponível.</source>
        <translation>The connection to the database is not available.</translation>
    </message>
    <message>
        <source>A coluna %1 não traz um número: &quot;%2&quot;.</source>
        <translation>The column %1 does not hold a number: &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>db::Dataset</name>
    <message>
        <source>O registro foi alterado ou excluído por outro usuário. Atualize a consulta e tente novamente.</source>
        <translation>The record was changed or deleted by another user. Refresh the query and try again.</translation>
    </message>
</context>
<context>
    <name>ecd::GeradorEcd</name>
    <message>
        <source>O encerramento de %1 não tem conta de resultado analítica ativa para o registro I355. Verifique o plano de contas.</source>
        <translation>The closing of %1 has no active analytic income account for record I355. Check the chart of accounts.</translation>
    </message>
    <message>
        <source>Ocorreu um erro tentar gerar o arquivo ECD. Segue abaixo o erro retornado.</source>
        <translation>An error occurred while generating the ECD file. The error returned follows.</translation>
    </message>
    <message>
        <source>O campo %1 do registro %2 não tem origem no leiaute %3.</source>
        <translation>Field %1 of record %2 has no source in layout %3.</translation>
    </message>
    <message>
        <source>É necessário selecionar a Natureza do Livro!</source>
        <translation>The nature of the book must be selected!</translation>
    </message>
    <message>
        <source>Filial (%1) não cadastrada para empresa informada!</source>
        <translation>Branch (%1) is not registered for the given company!</translation>
    </message>
    <message>
        <source>É necessário informar a Data Inicial!</source>
        <translation>The start date must be given!</translation>
    </message>
    <message>
        <source>É necessário informar a Data Final!</source>
        <translation>The end date must be given!</translation>
    </message>
    <message>
        <source>A Data Final deverá ser maior que a Data Inicial!</source>
        <translation>The end date must be after the start date!</translation>
    </message>
    <message>
        <source>É necessário preencher o campo Ordem!</source>
        <translation>The Order field must be filled in!</translation>
    </message>
    <message>
        <source>É necessário informar o Caminho onde o Arquivo será gerado!</source>
        <translation>The path where the file will be generated must be given!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido.</source>
        <translation>&apos;%1&apos; is not a valid number.</translation>
    </message>
    <message>
        <source>O número de ordem do livro deve ser um número inteiro maior que zero.</source>
        <translation>The book&apos;s order number must be a whole number greater than zero.</translation>
    </message>
    <message>
        <source>Erro ao Substituir totalizadores do arquivo, devido ao tamanho do mesmo. </source>
        <translation>Error replacing the totals of the file, because of its size. </translation>
    </message>
    <message>
        <source>Substitua manualmente as palavras &quot;%1&quot;  por %2</source>
        <translation>Replace by hand the words &quot;%1&quot; with %2</translation>
    </message>
    <message>
        <source>, &quot;%1&quot; por %2</source>
        <translation>, &quot;%1&quot; with %2</translation>
    </message>
    <message>
        <source>no arquivo &quot;%1&quot;. Causa: %2</source>
        <translation>in the file &quot;%1&quot;. Cause: %2</translation>
    </message>
    <message>
        <source>Processamento Concluído!</source>
        <translation>Processing finished!</translation>
    </message>
    <message>
        <source>É necessário informar ao menos uma Filial (0 é a Matriz)!</source>
        <translation>At least one Branch must be given (0 is the Head Office)!</translation>
    </message>
    <message>
        <source>É necessário informar o Código SCP para a ECD da SCP!</source>
        <translation>The SCP Code must be given for the SCP&apos;s ECD!</translation>
    </message>
</context>
<context>
    <name>ecd::TF_ExportacaoECD_40</name>
    <message>
        <source>Instituição Responsável Cadastro</source>
        <translation>Registering Responsible Institution</translation>
    </message>
    <message>
        <source>01 - Banco Central </source>
        <translation>01 - Central Bank </translation>
    </message>
    <message>
        <source>02 - Superintendência de Seguros Privados - Susep</source>
        <translation>02 - Private Insurance Superintendence - Susep</translation>
    </message>
    <message>
        <source>03 - Comissão de Valores Mobiliários - CVM</source>
        <translation>03 - Securities Commission - CVM</translation>
    </message>
    <message>
        <source>04 -Agência Nacional de Transportes Terrestres - ANTT</source>
        <translation>04 -National Land Transport Agency - ANTT</translation>
    </message>
    <message>
        <source>Indicador Descentralização</source>
        <translation>Decentralisation Indicator</translation>
    </message>
    <message>
        <source>Escrituração da Matriz</source>
        <translation>Head Office Bookkeeping</translation>
    </message>
    <message>
        <source>Escrituração da Filial</source>
        <translation>Branch Bookkeeping</translation>
    </message>
    <message>
        <source>Escrituração Contábil Digital Versão 4.0</source>
        <translation>Digital Accounting Bookkeeping Version 4.0</translation>
    </message>
</context>
<context>
    <name>ecd::TF_ExportacaoECD_90</name>
    <message>
        <source>Gerando arquivo </source>
        <translation>Generating file </translation>
    </message>
    <message>
        <source>Escrituração Contábil Digital Versão 9.0 - Nova Versão</source>
        <translation>Digital Accounting Bookkeeping Version 9.0 - New Version</translation>
    </message>
    <message>
        <source>&amp;Gerar Arquivo</source>
        <translation>&amp;Generate File</translation>
    </message>
    <message>
        <source>Gerar o arquivo da escrituração</source>
        <translation>Generate the bookkeeping file</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Pesquisar filial (F3)</source>
        <translation>Search branch (F3)</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source> a </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Indicador Tipo ECD</source>
        <translation>ECD Type Indicator</translation>
    </message>
    <message>
        <source>0 - ECD de empresa não participante de SCP como sócio ostensivo.</source>
        <translation>0 - ECD of a company not participating in an SCP as managing partner.</translation>
    </message>
    <message>
        <source>1 - ECD de empresa participante de SCP como sócio ostensivo.</source>
        <translation>1 - ECD of a company participating in an SCP as managing partner.</translation>
    </message>
    <message>
        <source>2 - ECD da SCP</source>
        <translation>2 - ECD of the SCP</translation>
    </message>
    <message>
        <source>Código SCP</source>
        <translation>SCP Code</translation>
    </message>
    <message>
        <source>Finalidade da Escrituração</source>
        <translation>Bookkeeping Purpose</translation>
    </message>
    <message>
        <source>0 - Original</source>
        <translation>0 - Original</translation>
    </message>
    <message>
        <source>1 - Substituta</source>
        <translation>1 - Replacement</translation>
    </message>
    <message>
        <source>Hash da Escrituração Substituída</source>
        <translation>Hash of the Replaced Bookkeeping</translation>
    </message>
    <message>
        <source>Natureza do Livro</source>
        <translation>Book Type</translation>
    </message>
    <message>
        <source>Diário Geral</source>
        <translation>General Journal</translation>
    </message>
    <message>
        <source>Razão</source>
        <translation>Ledger</translation>
    </message>
    <message>
        <source>Diário Auxiliar de Bancos</source>
        <translation>Bank Subsidiary Journal</translation>
    </message>
    <message>
        <source>Diário Auxiliar de Clientes</source>
        <translation>Customer Subsidiary Journal</translation>
    </message>
    <message>
        <source>Diário Auxiliar de Fornecedores</source>
        <translation>Supplier Subsidiary Journal</translation>
    </message>
    <message>
        <source>Registro de Entradas</source>
        <translation>Inbound Register</translation>
    </message>
    <message>
        <source>Registro de Saídas</source>
        <translation>Outbound Register</translation>
    </message>
    <message>
        <source>Registro de Apuração de ICMS</source>
        <translation>ICMS Assessment Register</translation>
    </message>
    <message>
        <source>Registro de Duplicatas</source>
        <translation>Trade Bill (Duplicata) Register</translation>
    </message>
    <message>
        <source>Registro de Inventário</source>
        <translation>Inventory Register</translation>
    </message>
    <message>
        <source>Diário com Escrituração Resumida</source>
        <translation>Journal with Summarized Bookkeeping</translation>
    </message>
    <message>
        <source>Livro Balancete Diário</source>
        <translation>Daily Trial Balance Book</translation>
    </message>
    <message>
        <source>Salvar em</source>
        <translation>Save to</translation>
    </message>
    <message>
        <source>Escolher a pasta</source>
        <translation>Choose the folder</translation>
    </message>
    <message>
        <source>Data inválida: %1</source>
        <translation>Invalid date: %1</translation>
    </message>
</context>
<context>
    <name>ecf::GeradorEcf</name>
    <message>
        <source>%1 de %2 a %3</source>
        <translation>%1 from %2 to %3</translation>
    </message>
    <message>
        <source>Os valores destes períodos do e-LALUR, do e-LACS ou do L210 não correspondem a nenhum período do arquivo e não foram gravados: %1. Verifique as datas e a forma de apuração da apuração contábil.</source>
        <translation>The values of these e-LALUR, e-LACS or L210 periods match no period of the file and were not written: %1. Check the dates and the appraisal form of the accounting closing.</translation>
    </message>
    <message>
        <source>A apuração contábil %1 não foi encontrada.</source>
        <translation>Accounting closing %1 was not found.</translation>
    </message>
    <message>
        <source>A apuração contábil %1 não tem o período completo (data inicial e final).</source>
        <translation>Accounting closing %1 does not have a complete period (start and end date).</translation>
    </message>
    <message>
        <source>É necessário informar o Caminho! Por favor, verifique!</source>
        <translation>The Path must be provided! Please check!</translation>
    </message>
    <message>
        <source>Apuração Contábil</source>
        <translation>Accounting Closing</translation>
    </message>
    <message>
        <source>O arquivo do SPED ECF foi gerado com sucesso!</source>
        <translation>The SPED ECF file was generated successfully!</translation>
    </message>
    <message>
        <source>Não há gerador de ECF para o leiaute %1.</source>
        <translation>There is no ECF generator for layout %1.</translation>
    </message>
</context>
<context>
    <name>forms</name>
    <message>
        <source>Campo &quot;%1&quot; não encontrado.</source>
        <translation>Field &quot;%1&quot; not found.</translation>
    </message>
    <message>
        <source>Data Inválida!</source>
        <translation>Invalid date!</translation>
    </message>
    <message>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Valid format : DD/MM/YYYY</translation>
    </message>
    <message>
        <source>Operador &quot;%1&quot; desconhecido.</source>
        <translation>Unknown operator &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>forms::PaginaRelatorio</name>
    <message>
        <source>Não foi possível iniciar a impressão.</source>
        <translation>Could not start printing.</translation>
    </message>
    <message>
        <source>KELMA</source>
        <translation>KELMA</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
</context>
<context>
    <name>forms::SqlPesquisa</name>
    <message>
        <source>Data Inválida!</source>
        <translation>Invalid date!</translation>
    </message>
    <message>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Valid format : DD/MM/YYYY</translation>
    </message>
</context>
<context>
    <name>forms::TF_Consult_Form5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Locate</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Locates a record</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Show details of the selected item</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir os dados da consulta</source>
        <translation>Print the query data</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Chart</translation>
    </message>
</context>
<context>
    <name>forms::TF_DetailGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you want to delete the record?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Data changed. Do you want to save the record?</translation>
    </message>
</context>
<context>
    <name>forms::TF_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Locate</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Locates a record</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the verification report</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>forms::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Detalhes técnicos</source>
        <translation>Technical details</translation>
    </message>
    <message>
        <source>O banco de dados recusou a operação e ela não foi concluída. Se o erro persistir, copie as informações técnicas (botão direito do mouse sobre esta mensagem) e envie-as ao suporte.</source>
        <translation>The database refused the operation and it was not completed. If the error persists, copy the technical information (right-click this message) and send it to support.</translation>
    </message>
</context>
<context>
    <name>forms::TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>E/OU</source>
        <translation>AND/OR</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Remover</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the Selection Criteria!</translation>
    </message>
</context>
<context>
    <name>forms::TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>forms::TF_Listagem5</name>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Salvar PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listing </translation>
    </message>
</context>
<context>
    <name>forms::TF_Mensagem</name>
    <message>
        <source>Apuração Contábil</source>
        <translation>Accounting Closing</translation>
    </message>
    <message>
        <source>Aguarde...</source>
        <translation>Please wait...</translation>
    </message>
</context>
<context>
    <name>forms::TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Locate</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Locates a record</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>Palavra</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Coluna</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Uppercase</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Lo&amp;wercase</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Locate</translation>
    </message>
</context>
<context>
    <name>forms::TF_Print_Form5</name>
    <message>
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>Exibir o relatório em vídeo</source>
        <translation>Show the report on screen</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>&amp;Envia</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Enviar E-mail</source>
        <translation>Send e-mail</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Configura</source>
        <translation>&amp;Setup</translation>
    </message>
    <message>
        <source>Configurar a impressora</source>
        <translation>Printer setup</translation>
    </message>
</context>
<context>
    <name>forms::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Total: </translation>
    </message>
    <message>
        <source>Nenhuma impressora instalada.</source>
        <translation>No printer installed.</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Posting Inconsistencies List</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>forms::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>lalur</name>
    <message>
        <source>Apuração contábil %1 não encontrada.</source>
        <translation>Closing %1 not found.</translation>
    </message>
    <message>
        <source>Período inválido: &quot;%1&quot; (use 1, 2, 3, 4 ou anual).</source>
        <translation>Invalid period: &quot;%1&quot; (use 1, 2, 3, 4 or anual).</translation>
    </message>
    <message>
        <source>O período %1 não pertence à apuração %2, que é %3.</source>
        <translation>Period %1 does not belong to closing %2, which is %3.</translation>
    </message>
    <message>
        <source>trimestral</source>
        <translation>quarterly</translation>
    </message>
    <message>
        <source>anual</source>
        <translation>annual</translation>
    </message>
    <message>
        <source>O período %1 não pertence à apuração %2.</source>
        <translation>Period %1 does not belong to closing %2.</translation>
    </message>
    <message>
        <source>Operação não permitida! A apuração contábil %1 se encontra fechada.</source>
        <translation>Operation not allowed! Closing %1 is closed.</translation>
    </message>
    <message>
        <source>Períodos criados em %1 livro(s) (%2).</source>
        <translation>Periods created in %1 ledger(s) (%2).</translation>
    </message>
    <message>
        <source>Linhas calculadas da apuração %1 recalculadas.</source>
        <translation>Computed lines of closing %1 recomputed.</translation>
    </message>
</context>
<context>
    <name>lalur::ParteA</name>
    <message>
        <source>Apuração contábil %1 não encontrada.</source>
        <translation>Closing %1 not found.</translation>
    </message>
</context>
<context>
    <name>lalur::RegrasCopia</name>
    <message>
        <source>Apuração não encontrada! Por favor, verifique.</source>
        <translation>Closing not found! Please check.</translation>
    </message>
    <message>
        <source>Apuração de Destino esta Fechada! Por favor, verifique.</source>
        <translation>The destination closing is closed! Please check.</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>1o Trimestre</source>
        <translation>1st Quarter</translation>
    </message>
    <message>
        <source>2o Trimestre</source>
        <translation>2nd Quarter</translation>
    </message>
    <message>
        <source>3o Trimestre</source>
        <translation>3rd Quarter</translation>
    </message>
    <message>
        <source>4o Trimestre</source>
        <translation>4th Quarter</translation>
    </message>
    <message>
        <source>Apuração</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Código Empresa</source>
        <translation>Company Code</translation>
    </message>
</context>
<context>
    <name>lalur::RegrasIrpjCsll</name>
    <message>
        <source>Por favor, informe o Código Conta!</source>
        <translation>Please enter the Account Code!</translation>
    </message>
    <message>
        <source>Por favor, informe a Descrição!</source>
        <translation>Please enter the Description!</translation>
    </message>
    <message>
        <source>Por favor, informe a Data de Criação!</source>
        <translation>Please enter the Creation Date!</translation>
    </message>
    <message>
        <source>Por favor, informe o Código Padrão da Parte B!</source>
        <translation>Please enter the Part B Standard Code!</translation>
    </message>
    <message>
        <source>Por favor, informe o Saldo Inicial!</source>
        <translation>Please enter the Opening Balance!</translation>
    </message>
    <message>
        <source>Por favor, informe o Tipo!</source>
        <translation>Please enter the Type!</translation>
    </message>
    <message>
        <source>Código não encontrado, por favor, verifique!</source>
        <translation>Code not found, please check!</translation>
    </message>
    <message>
        <source>Para valores que aumentam o lucro real em períodos subsequentes</source>
        <translation>For amounts that increase the taxable profit in later periods</translation>
    </message>
    <message>
        <source>Para prejuízos ou valores que reduzam o lucro real em períodos subsequentes.</source>
        <translation>For losses or amounts that reduce the taxable profit in later periods.</translation>
    </message>
    <message>
        <source>%1º Trimestre</source>
        <translation>Quarter %1</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Tributo</source>
        <translation>Tax</translation>
    </message>
    <message>
        <source>Ambos</source>
        <translation>Both</translation>
    </message>
</context>
<context>
    <name>lalur::RegrasLinhaParteA</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>D/C</source>
        <translation>D/C</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>D/C</translation>
    </message>
</context>
<context>
    <name>lalur::RegrasParteB</name>
    <message>
        <source>Código de Conta Inválido</source>
        <translation>Invalid Account Code</translation>
    </message>
    <message>
        <source>Obrigatório informar o valor!</source>
        <translation>The amount is required!</translation>
    </message>
    <message>
        <source>Obrigatório informar se é crédito ou débito!</source>
        <translation>State whether it is a credit or a debit!</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Saldo Inicial</source>
        <translation>Opening Balance</translation>
    </message>
</context>
<context>
    <name>lalur::TF_Copiar_Parametrizacao</name>
    <message>
        <source>Copiar parametrização do M300 e Registros Filhos</source>
        <translation>Copy the M300 set-up and child records</translation>
    </message>
    <message>
        <source>Copiar parametrização do M350 e Registros Filhos</source>
        <translation>Copy the M350 set-up and child records</translation>
    </message>
    <message>
        <source>Copiar parametrização do L210</source>
        <translation>Copy the L210 set-up</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copiar Parametrização</source>
        <translation>Copy Set-up</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Apuração</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Pesquisar a apuração de destino</source>
        <translation>Search the destination closing</translation>
    </message>
    <message>
        <source>Por favor, informe a apuração de destino!</source>
        <translation>Please enter the destination closing!</translation>
    </message>
    <message>
        <source>Os períodos de apuração não podem ser iguais! Por favor, verifique.</source>
        <translation>The periods cannot be the same! Please check.</translation>
    </message>
    <message>
        <source>Já possui valores informados no periodo destino, deseja prosseguir?</source>
        <translation>The destination period already holds values; go on?</translation>
    </message>
    <message>
        <source>Cópia efetuada com sucesso!</source>
        <translation>Copy completed successfully!</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
</context>
<context>
    <name>lalur::TF_Detalhes_ParteB</name>
    <message>
        <source>Detalhes Parte B - LALUR</source>
        <translation>Part B Details - LALUR</translation>
    </message>
    <message>
        <source>Detalhes Parte B - LACS</source>
        <translation>Part B Details - LACS</translation>
    </message>
    <message>
        <source>Código Padrão da Parte B</source>
        <translation>Part B Standard Code</translation>
    </message>
    <message>
        <source>Saldo Inicial</source>
        <translation>Opening Balance</translation>
    </message>
    <message>
        <source>Lançamentos Já Realizados</source>
        <translation>Postings Already Made</translation>
    </message>
    <message>
        <source>Saldo Disponível</source>
        <translation>Available Balance</translation>
    </message>
    <message>
        <source>Valor do Lançamento na Parte B</source>
        <translation>Part B Posting Amount</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Pesquisar a conta da parte B</source>
        <translation>Search the Part B account</translation>
    </message>
    <message>
        <source>Código de Conta Inválido</source>
        <translation>Invalid Account Code</translation>
    </message>
</context>
<context>
    <name>lalur::TF_Lalur_DemonstracaoLucro_Detalhes</name>
    <message>
        <source>Detalhes Demonstração do Lucro Real</source>
        <translation>Taxable Profit Statement Details</translation>
    </message>
    <message>
        <source>Detalhes Demonstração da Base de Cálculo da CSLL</source>
        <translation>CSLL Tax Base Statement Details</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>M305 - Parte B</source>
        <translation>M305 - Part B</translation>
    </message>
    <message>
        <source>M355 - Parte B</source>
        <translation>M355 - Part B</translation>
    </message>
    <message>
        <source>M310 - Contas Contábeis</source>
        <translation>M310 - Ledger Accounts</translation>
    </message>
    <message>
        <source>M360 - Contas Contábeis</source>
        <translation>M360 - Ledger Accounts</translation>
    </message>
    <message>
        <source>M312 - Número de Lançamentos</source>
        <translation>M312 - Journal Entry Numbers</translation>
    </message>
    <message>
        <source>M362 - Número de Lançamentos</source>
        <translation>M362 - Journal Entry Numbers</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Inserir lançamento na Parte B</source>
        <translation>Insert Part B posting</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Alterar lançamento na Parte B</source>
        <translation>Change Part B posting</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Excluir lançamento na Parte B</source>
        <translation>Delete Part B posting</translation>
    </message>
    <message>
        <source>Inserir conta contábil</source>
        <translation>Insert ledger account</translation>
    </message>
    <message>
        <source>Excluir conta contábil</source>
        <translation>Delete ledger account</translation>
    </message>
    <message>
        <source>Excluir lançamento contábil</source>
        <translation>Delete journal entry</translation>
    </message>
    <message>
        <source>Conta Parte B</source>
        <translation>Part B Account</translation>
    </message>
    <message>
        <source>Valor do Lançamento na Parte B</source>
        <translation>Part B Posting Amount</translation>
    </message>
    <message>
        <source>D/C</source>
        <translation>D/C</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Saldo Final</source>
        <translation>Closing Balance</translation>
    </message>
    <message>
        <source>Número do Lançamento Contábil</source>
        <translation>Journal Entry Number</translation>
    </message>
    <message>
        <source> Documento</source>
        <translation> Document</translation>
    </message>
    <message>
        <source> Complemento</source>
        <translation> Complement</translation>
    </message>
    <message>
        <source> Valor</source>
        <translation> Amount</translation>
    </message>
    <message>
        <source>Deseja Excluir o Registro?</source>
        <translation>Delete the record?</translation>
    </message>
</context>
<context>
    <name>lalur::TF_Lalur_IdentificacaoConta_Detalhes</name>
    <message>
        <source>Detalhes Identificação da Conta na parte B do e-Lalur e do e-Lacs</source>
        <translation>Part B Account Identification Details of the e-Lalur and e-Lacs</translation>
    </message>
    <message>
        <source>Código Conta no e-Lalur</source>
        <translation>e-Lalur Account Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Creation Date</translation>
    </message>
    <message>
        <source>Código Padrão da parte B</source>
        <translation>Part B Standard Code</translation>
    </message>
    <message>
        <source>Data Limite para uso do Saldo da Conta</source>
        <translation>Deadline for Using the Account Balance</translation>
    </message>
    <message>
        <source>Saldo Inicial</source>
        <translation>Opening Balance</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Tipo Tributo</source>
        <translation>Tax Type</translation>
    </message>
    <message>
        <source>IRPJ</source>
        <translation>IRPJ</translation>
    </message>
    <message>
        <source>CSLL</source>
        <translation>CSLL</translation>
    </message>
    <message>
        <source>Pesquisar o código padrão da parte B</source>
        <translation>Search the Part B standard code</translation>
    </message>
</context>
<context>
    <name>modulo</name>
    <message>
        <source>O módulo precisa de uma aplicação gráfica (QApplication).</source>
        <translation>The module needs a graphical application (QApplication).</translation>
    </message>
    <message>
        <source>O aplicativo não informou a conexão com o banco de dados.</source>
        <translation>The application did not give the database connection.</translation>
    </message>
</context>
<context>
    <name>planilha</name>
    <message>
        <source>Não foi possível criar o arquivo %1.</source>
        <translation>Could not create the file %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>Could not save the file %1.</translation>
    </message>
    <message>
        <source>O grid tem linhas ou colunas demais para o formato XLS (65.536 linhas e 256 colunas). Exporte em XLSX.</source>
        <translation>The grid has too many rows or columns for the XLS format (65,536 rows and 256 columns). Export to XLSX.</translation>
    </message>
</context>
<context>
    <name>planilha::ArquivoDeTrabalho</name>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>Could not save the file %1.</translation>
    </message>
</context>
<context>
    <name>provisorio::PesquisaProvisoria</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
</context>
<context>
    <name>sped</name>
    <message>
        <source>O arquivo foi gerado mas não foi guardado na apuração contábil %1: outro usuário estava gravando no banco de dados durante a geração. Gere o arquivo novamente.</source>
        <translation>The file was generated but not kept in the accounting closing %1: another user was writing to the database during the generation. Generate the file again.</translation>
    </message>
    <message>
        <source>A apuração contábil %1 não pode ser reaberta agora: um arquivo dela está sendo gerado (ou outro usuário está gravando no banco de dados). Tente novamente quando a geração terminar.</source>
        <translation>The accounting closing %1 cannot be reopened now: one of its files is being generated (or another user is writing to the database). Try again when the generation ends.</translation>
    </message>
    <message>
        <source>A apuração contábil %1 não está fechada (foi reaberta antes de a geração começar): nenhum arquivo foi gerado.</source>
        <translation>The accounting closing %1 is not closed (it was reopened before the generation began): no file was generated.</translation>
    </message>
    <message>
        <source>O destino &quot;%1&quot; é uma pasta: informe o nome de um arquivo.</source>
        <translation>The target &quot;%1&quot; is a folder: enter a file name.</translation>
    </message>
    <message>
        <source>O destino &quot;%1&quot; não é um arquivo comum (dispositivo, FIFO ou soquete) e não pode ser substituído.</source>
        <translation>The target &quot;%1&quot; is not a regular file (device, FIFO or socket) and cannot be replaced.</translation>
    </message>
    <message>
        <source>O destino &quot;%1&quot; é um arquivo do banco de dados em uso e não pode ser substituído.</source>
        <translation>The target &quot;%1&quot; is a file of the database in use and cannot be replaced.</translation>
    </message>
    <message>
        <source>permissão negada</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>a pasta ou o arquivo não existe</source>
        <translation>the folder or the file does not exist</translation>
    </message>
    <message>
        <source>uma parte do caminho não é uma pasta</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>o caminho indicado é uma pasta</source>
        <translation>the path given is a folder</translation>
    </message>
    <message>
        <source>não há espaço livre no disco</source>
        <translation>there is no free space on the disk</translation>
    </message>
    <message>
        <source>a cota de disco foi excedida</source>
        <translation>the disk quota was exceeded</translation>
    </message>
    <message>
        <source>o disco é somente leitura</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>erro de leitura ou gravação no dispositivo</source>
        <translation>read or write error on the device</translation>
    </message>
    <message>
        <source>o nome do arquivo é longo demais</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>há arquivos abertos demais</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>o arquivo excede o tamanho máximo permitido</source>
        <translation>the file exceeds the maximum size allowed</translation>
    </message>
    <message>
        <source>o arquivo está em uso</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>o arquivo já existe</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>origem e destino estão em discos diferentes</source>
        <translation>source and target are on different disks</translation>
    </message>
    <message>
        <source>erro do sistema %1 (%2)</source>
        <translation>system error %1 (%2)</translation>
    </message>
    <message>
        <source>faltam recursos do sistema (espaço em disco ou memória)</source>
        <translation>system resources are missing (disk space or memory)</translation>
    </message>
    <message>
        <source>erro de leitura</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>erro de gravação</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>o arquivo não pôde ser aberto</source>
        <translation>the file could not be opened</translation>
    </message>
    <message>
        <source>o arquivo não pôde ser renomeado</source>
        <translation>the file could not be renamed</translation>
    </message>
    <message>
        <source>o arquivo não pôde ser removido</source>
        <translation>the file could not be removed</translation>
    </message>
    <message>
        <source>o arquivo não pôde ser copiado</source>
        <translation>the file could not be copied</translation>
    </message>
    <message>
        <source>falha de entrada ou saída</source>
        <translation>input or output failure</translation>
    </message>
    <message>
        <source>O campo %1 do registro %2 tem %3 dígitos (&quot;%4&quot;), mais que os %5 do leiaute.</source>
        <translation>Field %1 of record %2 has %3 digits (&quot;%4&quot;), more than the %5 of the layout.</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo &quot;%1&quot;: %2.</source>
        <translation>Could not create the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2.</source>
        <translation>Could not write the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>A apuração contábil %1 não está fechada (foi reaberta durante a geração ou não existe): o arquivo não foi guardado nela. Feche-a e gere o arquivo novamente.</source>
        <translation>Accounting closing %1 is not closed (it was reopened during the generation or does not exist): the file was not kept in it. Close it and generate the file again.</translation>
    </message>
    <message>
        <source>A codificação Windows-1252 não está disponível nesta instalação.</source>
        <translation>The Windows-1252 encoding is not available in this installation.</translation>
    </message>
    <message>
        <source>1 caractere sem representação em Windows-1252 foi gravado como &quot;?&quot; no arquivo &quot;%1&quot;.</source>
        <translation>1 character with no Windows-1252 representation was written as &quot;?&quot; in the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 caracteres sem representação em Windows-1252 foram gravados como &quot;?&quot; no arquivo &quot;%2&quot;.</source>
        <translation>%1 characters with no Windows-1252 representation were written as &quot;?&quot; in the file &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>sped::VerificacaoGerado</name>
    <message>
        <source>falha inesperada ao ler o arquivo.</source>
        <translation>unexpected failure reading the file.</translation>
    </message>
    <message>
        <source>Verificando o arquivo...</source>
        <translation>Checking the file...</translation>
    </message>
    <message>
        <source>Verificando o arquivo... %1%</source>
        <translation>Checking the file... %1%</translation>
    </message>
</context>
<context>
    <name>suite</name>
    <message>
        <source>O banco de dados %1 não tem o esquema deste sistema; nada foi alterado nele. Para criá-lo use &quot;apuracao init&quot;.</source>
        <translation>The database %1 does not have this system&apos;s schema; nothing was changed in it. To create it use &quot;apuracao init&quot;.</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Exportar dados do grid</source>
        <translation>Export grid data</translation>
    </message>
    <message>
        <source>Arquivo já existe. Deseja substituí-lo?</source>
        <translation>The file already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Extensão de arquivo não suportada!</source>
        <translation>File extension not supported!</translation>
    </message>
    <message>
        <source>Exportação do grid concluída.</source>
        <translation>Grid export completed.</translation>
    </message>
</context>
<context>
    <name>ui::DataDados</name>
    <message>
        <source>Data inválida: %1</source>
        <translation>Invalid date: %1</translation>
    </message>
</context>
<context>
    <name>ui::EditDocumento</name>
    <message>
        <source>Atenção! Para CNPJ preencha com 14 digitos, para CPF preencha com 11 digitos.</source>
        <translation>Attention! For CNPJ enter 14 digits, for CPF enter 11 digits.</translation>
    </message>
</context>
<context>
    <name>ui::GradeDados</name>
    <message>
        <source>&lt;Sem dados para exibir&gt;</source>
        <translation>&lt;No data to display&gt;</translation>
    </message>
    <message>
        <source>Clique no título da coluna para ordenar</source>
        <translation>Click a column title to sort</translation>
    </message>
</context>
<context>
    <name>ui::Interacao</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>... e mais %1 problemas não listados (apuracao verifica &quot;%2&quot; lista todos).</source>
        <translation>... and %1 more problems not listed (apuracao verifica &quot;%2&quot; lists them all).</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2.</source>
        <translation>Could not write the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Verificação do arquivo: %1</source>
        <translation>File check: %1</translation>
    </message>
    <message>
        <source>O arquivo não pôde ser verificado: %1</source>
        <translation>The file could not be checked: %1</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; foi gerado, mas a verificação encontrou problemas que o validador do SPED pode rejeitar.<byte value="xd"/>%2</source>
        <translation>The file &quot;%1&quot; was generated, but the check found problems the SPED validator may reject.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Salvar a lista de problemas</source>
        <translation>Save the list of problems</translation>
    </message>
    <message>
        <source>Arquivo Texto (*.txt *.TXT);;Todos (*)</source>
        <translation>Text File (*.txt *.TXT);;All (*)</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; já existe. Deseja substituí-lo?</source>
        <translation>The file &quot;%1&quot; already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>&amp;Salvar lista...</source>
        <translation>&amp;Save list...</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>ui::NumeroDados</name>
    <message>
        <source>Valor numérico inválido: %1</source>
        <translation>Invalid numeric value: %1</translation>
    </message>
</context>
</TS>
