<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>TF_ApuracaoContabil</name>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
</context>
<context>
    <name>TF_ApuracaoContabilDetalhe</name>
    <message>
        <source>PJ Habilitada: Repes, Recap, Padis, PATVD, Reidi, Repenec, Reicomp, Retaero,</source>
        <translation>PJ habilitada: Repes, Recap, Padis, PATVD, Reidi, Repenec, Reicomp, Retaero,</translation>
    </message>
    <message>
        <source>Recine, Resíduos Sólidos, Recopa, Copa do Mundo, Retid, REPNBL-Redes, Reif e Olimpíadas</source>
        <translation>Recine, Residuos Sólidos, Recopa, Copa del Mundo, Retid, REPNBL-Redes, Reif y Juegos Olímpicos</translation>
    </message>
</context>
<context>
    <name>TF_ExportacaoECD_30</name>
    <message>
        <source>Escrituração Contábil Digital Versão 3.0</source>
        <translation>Escrituración Contable Digital Versión 3.0</translation>
    </message>
</context>
<context>
    <name>TF_ExportacaoECD_50</name>
    <message>
        <source>Escrituração Contábil Digital Versão 5.0</source>
        <translation>Escrituración Contable Digital Versión 5.0</translation>
    </message>
</context>
<context>
    <name>TF_ExportacaoECD_60</name>
    <message>
        <source>Escrituração Contábil Digital Versão 6.0</source>
        <translation>Escrituración Contable Digital Versión 6.0</translation>
    </message>
</context>
<context>
    <name>TF_ExportacaoECD_70</name>
    <message>
        <source>Escrituração Contábil Digital Versão 7.0</source>
        <translation>Escrituración Contable Digital Versión 7.0</translation>
    </message>
</context>
<context>
    <name>TF_ExportacaoECD_80</name>
    <message>
        <source>Escrituração Contábil Digital Versão 8.0</source>
        <translation>Escrituración Contable Digital Versión 8.0</translation>
    </message>
</context>
<context>
    <name>TF_exportacaoECD</name>
    <message>
        <source>Escrituração Contábil Digital</source>
        <translation>Escrituración Contable Digital</translation>
    </message>
</context>
<context>
    <name>Verificador</name>
    <message>
        <source>linha %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>registro %1</source>
        <translation>registro %1</translation>
    </message>
    <message>
        <source>campo %1</source>
        <translation>campo %1</translation>
    </message>
    <message>
        <source>data inicial %1 depois da final %2</source>
        <translation>fecha inicial %1 posterior a la final %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; difere do registro 0000 (&quot;%2&quot;)</source>
        <translation>&quot;%1&quot; difiere del registro 0000 (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; difere do número de ordem do I030 (&quot;%2&quot;)</source>
        <translation>&quot;%1&quot; difiere del número de orden del I030 (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>difere da data inicial do registro 0000 (%1)</source>
        <translation>difiere de la fecha inicial del registro 0000 (%1)</translation>
    </message>
    <message>
        <source>difere da data final do registro 0000 (%1)</source>
        <translation>difiere de la fecha final del registro 0000 (%1)</translation>
    </message>
    <message>
        <source>%1 linhas declaradas, o arquivo tem %2</source>
        <translation>%1 líneas declaradas, el archivo tiene %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; repetido</source>
        <translation>&quot;%1&quot; repetido</translation>
    </message>
    <message>
        <source>o CNPJ é o mesmo do registro 0000</source>
        <translation>el CNPJ es el mismo del registro 0000</translation>
    </message>
    <message>
        <source>a conta &quot;%1&quot; é a sua própria superior</source>
        <translation>la cuenta &quot;%1&quot; es su propia superior</translation>
    </message>
    <message>
        <source>conta de nível %1 sem conta superior</source>
        <translation>cuenta de nivel %1 sin cuenta superior</translation>
    </message>
    <message>
        <source>conta de nível 1 com conta superior</source>
        <translation>cuenta de nivel 1 con cuenta superior</translation>
    </message>
    <message>
        <source>conta superior &quot;%1&quot; não declarada antes</source>
        <translation>cuenta superior &quot;%1&quot; no declarada antes</translation>
    </message>
    <message>
        <source>conta superior &quot;%1&quot; é analítica</source>
        <translation>la cuenta superior &quot;%1&quot; es analítica</translation>
    </message>
    <message>
        <source>nível %1 não é maior que o da conta superior (%2)</source>
        <translation>el nivel %1 no es mayor que el de la cuenta superior (%2)</translation>
    </message>
    <message>
        <source>conta &quot;%1&quot; não declarada no plano de contas</source>
        <translation>cuenta &quot;%1&quot; no declarada en el plan de cuentas</translation>
    </message>
    <message>
        <source>conta &quot;%1&quot; não é analítica</source>
        <translation>la cuenta &quot;%1&quot; no es analítica</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não declarado no registro %2</source>
        <translation>&quot;%1&quot; no declarado en el registro %2</translation>
    </message>
    <message>
        <source>débitos do período (%1) diferentes dos créditos (%2)</source>
        <translation>débitos del período (%1) distintos de los créditos (%2)</translation>
    </message>
    <message>
        <source>período não contíguo: esperado início em %1</source>
        <translation>período no contiguo: se esperaba inicio en %1</translation>
    </message>
    <message>
        <source>o último período termina em %1, o arquivo em %2</source>
        <translation>el último período termina el %1, el archivo el %2</translation>
    </message>
    <message>
        <source>saldo inicial %1 + débitos %2 − créditos %3 = %4, mas o saldo final é %5</source>
        <translation>saldo inicial %1 + débitos %2 − créditos %3 = %4, pero el saldo final es %5</translation>
    </message>
    <message>
        <source>valor %1 do lançamento %2 difere da soma dos débitos das partidas (%3)</source>
        <translation>el valor %1 del asiento %2 difiere de la suma de los débitos de las partidas (%3)</translation>
    </message>
    <message>
        <source>valor %1 do lançamento %2 difere da soma dos créditos das partidas (%3)</source>
        <translation>el valor %1 del asiento %2 difiere de la suma de los créditos de las partidas (%3)</translation>
    </message>
    <message>
        <source>ativo inicial %1 difere do passivo e patrimônio líquido iniciais %2</source>
        <translation>el activo inicial %1 difiere del pasivo y patrimonio neto iniciales %2</translation>
    </message>
    <message>
        <source>ativo final %1 difere do passivo e patrimônio líquido finais %2</source>
        <translation>el activo final %1 difiere del pasivo y patrimonio neto finales %2</translation>
    </message>
    <message>
        <source>o código &quot;%1&quot; é o seu próprio superior</source>
        <translation>el código &quot;%1&quot; es su propio superior</translation>
    </message>
    <message>
        <source>código superior &quot;%1&quot; não declarado antes</source>
        <translation>código superior &quot;%1&quot; no declarado antes</translation>
    </message>
    <message>
        <source>%1 linhas declaradas, o bloco %2 tem %3</source>
        <translation>%1 líneas declaradas, el bloque %2 tiene %3</translation>
    </message>
    <message>
        <source>indicador %1, mas o bloco tem %2 linhas</source>
        <translation>indicador %1, pero el bloque tiene %2 líneas</translation>
    </message>
    <message>
        <source>registro %1 declarado mais de uma vez</source>
        <translation>registro %1 declarado más de una vez</translation>
    </message>
    <message>
        <source>%1 registros %2 declarados, o arquivo tem %3</source>
        <translation>%1 registros %2 declarados, el archivo tiene %3</translation>
    </message>
    <message>
        <source>registro %1 sem a sua linha 9900</source>
        <translation>registro %1 sin su línea 9900</translation>
    </message>
    <message>
        <source>%1 linhas declaradas, o bloco 9 tem %2</source>
        <translation>%1 líneas declaradas, el bloque 9 tiene %2</translation>
    </message>
    <message>
        <source>CNPJ &quot;%1&quot; com dígitos verificadores errados</source>
        <translation>CNPJ &quot;%1&quot; con dígitos verificadores erróneos</translation>
    </message>
    <message>
        <source>CPF &quot;%1&quot; com dígitos verificadores errados</source>
        <translation>CPF &quot;%1&quot; con dígitos verificadores erróneos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é hexadecimal</source>
        <translation>&quot;%1&quot; no es hexadecimal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é maior que zero</source>
        <translation>&quot;%1&quot; no es mayor que cero</translation>
    </message>
    <message>
        <source>nível &quot;%1&quot; menor que 1</source>
        <translation>nivel &quot;%1&quot; menor que 1</translation>
    </message>
    <message>
        <source>%1 não é o primeiro dia do mês</source>
        <translation>%1 no es el primer día del mes</translation>
    </message>
    <message>
        <source>%1 não é o último dia do mês</source>
        <translation>%1 no es el último día del mes</translation>
    </message>
    <message>
        <source>data %1 fora do período do arquivo</source>
        <translation>fecha %1 fuera del período del archivo</translation>
    </message>
    <message>
        <source>depende de um cadastro externo (municípios, países, NIRE, plano referencial, tabelas do leiaute)</source>
        <translation>depende de un registro externo (municipios, países, NIRE, plan referencial, tablas del diseño)</translation>
    </message>
    <message>
        <source>depende de outro arquivo (escrituração substituída ou documento anexo)</source>
        <translation>depende de otro archivo (escrituración sustituida o documento adjunto)</translation>
    </message>
    <message>
        <source>valores em moeda funcional não são conferidos</source>
        <translation>los valores en moneda funcional no se verifican</translation>
    </message>
    <message>
        <source>verificada</source>
        <translation>verificada</translation>
    </message>
    <message>
        <source>ainda não implementada</source>
        <translation>aún no implementada</translation>
    </message>
    <message>
        <source>não verificada: %1</source>
        <translation>no verificada: %1</translation>
    </message>
    <message>
        <source>%1 %2: %3 linhas, %4 registros</source>
        <translation>%1 %2: %3 líneas, %4 registros</translation>
    </message>
    <message>
        <source>%1: nenhum erro encontrado.</source>
        <translation>%1: ningún error encontrado.</translation>
    </message>
    <message>
        <source>%1: 1 erro encontrado.</source>
        <translation>%1: 1 error encontrado.</translation>
    </message>
    <message>
        <source>%1: %2 erros encontrados.</source>
        <translation>%1: %2 errores encontrados.</translation>
    </message>
    <message>
        <source>conteúdo depois do registro 9999</source>
        <translation>contenido después del registro 9999</translation>
    </message>
    <message>
        <source>linha terminada só por LF (o arquivo usa CR LF)</source>
        <translation>línea terminada solo por LF (el archivo usa CR LF)</translation>
    </message>
    <message>
        <source>última linha sem CR LF</source>
        <translation>última línea sin CR LF</translation>
    </message>
    <message>
        <source>documento sem o seu fim (J801FIM)</source>
        <translation>documento sin su fin (J801FIM)</translation>
    </message>
    <message>
        <source>linha sem &quot;|&quot; no início ou no fim</source>
        <translation>línea sin &quot;|&quot; al inicio o al final</translation>
    </message>
    <message>
        <source>registro desconhecido no leiaute %1 %2</source>
        <translation>registro desconocido en el diseño %1 %2</translation>
    </message>
    <message>
        <source>o arquivo não começa pelo registro 0000</source>
        <translation>el archivo no empieza por el registro 0000</translation>
    </message>
    <message>
        <source>%1 campos, o leiaute tem %2</source>
        <translation>%1 campos, el diseño tiene %2</translation>
    </message>
    <message>
        <source>caractere de controle (código %1)</source>
        <translation>carácter de control (código %1)</translation>
    </message>
    <message>
        <source>byte %1 fora de Windows-1252</source>
        <translation>byte %1 fuera de Windows-1252</translation>
    </message>
    <message>
        <source>campo obrigatório vazio</source>
        <translation>campo obligatorio vacío</translation>
    </message>
    <message>
        <source>data &quot;%1&quot; inválida (formato DDMMAAAA)</source>
        <translation>fecha &quot;%1&quot; inválida (formato DDMMAAAA)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; deve ter só dígitos</source>
        <translation>&quot;%1&quot; debe tener solo dígitos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; com %2 dígitos, o leiaute admite %3</source>
        <translation>&quot;%1&quot; con %2 dígitos, el diseño admite %3</translation>
    </message>
    <message>
        <source>valor negativo &quot;%1&quot; (o leiaute não admite sinal)</source>
        <translation>valor negativo &quot;%1&quot; (el diseño no admite signo)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um valor (dígitos e vírgula decimal)</source>
        <translation>&quot;%1&quot; no es un valor (dígitos y coma decimal)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; com %2 casas decimais, o leiaute admite %3</source>
        <translation>&quot;%1&quot; con %2 decimales, el diseño admite %3</translation>
    </message>
    <message>
        <source>%1 caracteres, o leiaute admite %2</source>
        <translation>%1 caracteres, el diseño admite %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um dos valores válidos (%2)</source>
        <translation>&quot;%1&quot; no es uno de los valores válidos (%2)</translation>
    </message>
    <message>
        <source>fora do lugar: deve estar dentro de um registro %1</source>
        <translation>fuera de lugar: debe estar dentro de un registro %1</translation>
    </message>
    <message>
        <source>o bloco 9 não foi encerrado pelo registro 9990</source>
        <translation>el bloque 9 no fue cerrado por el registro 9990</translation>
    </message>
    <message>
        <source>o bloco %1 aparece mais de uma vez</source>
        <translation>el bloque %1 aparece más de una vez</translation>
    </message>
    <message>
        <source>o bloco %1 está fora da ordem do leiaute</source>
        <translation>el bloque %1 está fuera del orden del diseño</translation>
    </message>
    <message>
        <source>o arquivo termina sem o registro 9999</source>
        <translation>el archivo termina sin el registro 9999</translation>
    </message>
    <message>
        <source>mais %1 ocorrências do mesmo problema</source>
        <translation>%1 ocurrencias más del mismo problema</translation>
    </message>
    <message>
        <source>O arquivo não começa por um registro 0000 de ECD (LECD) ou de ECF (LECF).</source>
        <translation>El archivo no empieza por un registro 0000 de ECD (LECD) o de ECF (LECF).</translation>
    </message>
    <message>
        <source>Leiaute %1 &quot;%2&quot; desconhecido; conhecidos: %3.</source>
        <translation>Diseño %1 &quot;%2&quot; desconocido; conocidos: %3.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo &quot;%1&quot;: %2</source>
        <translation>No fue posible abrir el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>o bloco %1 não foi encerrado pelo registro %2</source>
        <translation>el bloque %1 no fue cerrado por el registro %2</translation>
    </message>
    <message>
        <source>o bloco %1 não começa pelo registro %2</source>
        <translation>el bloque %1 no empieza por el registro %2</translation>
    </message>
    <message>
        <source>número de lançamento repetido (o mesmo da linha %1)</source>
        <translation>número de asiento repetido (el mismo de la línea %1)</translation>
    </message>
    <message>
        <source>valor inicial %1 difere da soma das linhas de nível inferior (%2)</source>
        <translation>valor inicial %1 difiere de la suma de las líneas de nivel inferior (%2)</translation>
    </message>
    <message>
        <source>valor final %1 difere da soma das linhas de nível inferior (%2)</source>
        <translation>valor final %1 difiere de la suma de las líneas de nivel inferior (%2)</translation>
    </message>
    <message>
        <source>linha de nível 1 que não é totalizadora</source>
        <translation>línea de nivel 1 que no es totalizadora</translation>
    </message>
    <message>
        <source>linha de nível %1 sem código superior</source>
        <translation>línea de nivel %1 sin código superior</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo: %1</source>
        <translation>No fue posible leer el archivo: %1</translation>
    </message>
    <message>
        <source>linha calculada %1: %2 no arquivo, %3 pela sua fórmula</source>
        <translation>línea calculada %1: %2 en el archivo, %3 según su fórmula</translation>
    </message>
    <message>
        <source>UF &quot;%1&quot; inexistente</source>
        <translation>UF &quot;%1&quot; inexistente</translation>
    </message>
    <message>
        <source>município %1 não consta da tabela de municípios</source>
        <translation>el municipio %1 no consta en la tabla de municipios</translation>
    </message>
    <message>
        <source>o município %1 não pertence à UF %2</source>
        <translation>el municipio %1 no pertenece a la UF %2</translation>
    </message>
    <message>
        <source>conta &quot;%1&quot; não consta do plano de contas referencial</source>
        <translation>la cuenta &quot;%1&quot; no consta en el plan de cuentas referencial</translation>
    </message>
    <message>
        <source>conta referencial &quot;%1&quot; sem validade no período do arquivo (%2 a %3)</source>
        <translation>cuenta referencial &quot;%1&quot; sin validez en el período del archivo (%2 a %3)</translation>
    </message>
    <message>
        <source>verificada com --db (cadastros do sistema); sem ele, não verificada</source>
        <translation>verificada con --db (registros del sistema); sin él, no verificada</translation>
    </message>
    <message>
        <source>%1 não é o primeiro dia do mês, e o período começa em situação normal</source>
        <translation>%1 no es el primer día del mes, y el período comienza en situación normal</translation>
    </message>
    <message>
        <source>%1 não é o último dia do mês, e o arquivo não tem situação especial</source>
        <translation>%1 no es el último día del mes, y el archivo no tiene situación especial</translation>
    </message>
    <message>
        <source>o período de %1 a %2 passa de um ano civil</source>
        <translation>el período de %1 a %2 pasa de un año civil</translation>
    </message>
    <message>
        <source>ECD de SCP sem a identificação da SCP</source>
        <translation>ECD de SCP sin la identificación de la SCP</translation>
    </message>
    <message>
        <source>identificação de SCP numa ECD que não é de SCP</source>
        <translation>identificación de SCP en una ECD que no es de SCP</translation>
    </message>
    <message>
        <source>a SCP tem o CNPJ do registro 0000</source>
        <translation>la SCP tiene el CNPJ del registro 0000</translation>
    </message>
    <message>
        <source>a raiz %1 difere da raiz do CNPJ do registro 0000 (%2)</source>
        <translation>la raíz %1 difiere de la raíz del CNPJ del registro 0000 (%2)</translation>
    </message>
    <message>
        <source>a escrituração de uma filial deve ter um só registro 0020</source>
        <translation>la escrituración de una sucursal debe tener un solo registro 0020</translation>
    </message>
    <message>
        <source>&quot;%1&quot; difere da natureza do livro no I030 (&quot;%2&quot;)</source>
        <translation>&quot;%1&quot; difiere de la naturaleza del libro en el I030 (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>registro %1 sob a conta sintética &quot;%2&quot;</source>
        <translation>registro %1 bajo la cuenta sintética &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não declarado no registro I100</source>
        <translation>&quot;%1&quot; no declarado en el registro I100</translation>
    </message>
    <message>
        <source>conta &quot;%1&quot; e centro de custos &quot;%2&quot; repetidos</source>
        <translation>cuenta &quot;%1&quot; y centro de costos &quot;%2&quot; repetidos</translation>
    </message>
    <message>
        <source>data %1 repetida</source>
        <translation>fecha %1 repetida</translation>
    </message>
    <message>
        <source>conta &quot;%1&quot; não é de resultado (natureza %2)</source>
        <translation>la cuenta &quot;%1&quot; no es de resultado (naturaleza %2)</translation>
    </message>
    <message>
        <source>o balanço tem %1 linhas de nível 1; deve ter 2</source>
        <translation>el balance tiene %1 líneas de nivel 1; debe tener 2</translation>
    </message>
    <message>
        <source>o balanço não tem uma linha de nível 1 do ativo e uma do passivo</source>
        <translation>el balance no tiene una línea de nivel 1 del activo y una del pasivo</translation>
    </message>
    <message>
        <source>o balanço não tem linha de detalhe</source>
        <translation>el balance no tiene línea de detalle</translation>
    </message>
    <message>
        <source>linhas de detalhe: ativo inicial %1, passivo e patrimônio líquido iniciais %2</source>
        <translation>líneas de detalle: activo inicial %1, pasivo y patrimonio neto iniciales %2</translation>
    </message>
    <message>
        <source>linhas de detalhe: ativo final %1, passivo e patrimônio líquido finais %2</source>
        <translation>líneas de detalle: activo final %1, pasivo y patrimonio neto finales %2</translation>
    </message>
    <message>
        <source>a demonstração do resultado não tem linha de nível 1</source>
        <translation>el estado de resultados no tiene línea de nivel 1</translation>
    </message>
    <message>
        <source>código &quot;%1&quot; repetido</source>
        <translation>código &quot;%1&quot; repetido</translation>
    </message>
    <message>
        <source>linha de nível 1 com código superior</source>
        <translation>línea de nivel 1 con código superior</translation>
    </message>
    <message>
        <source>código superior &quot;%1&quot; não é totalizador</source>
        <translation>el código superior &quot;%1&quot; no es totalizador</translation>
    </message>
    <message>
        <source>nível %1 não é maior que o do código superior (%2)</source>
        <translation>el nivel %1 no es mayor que el del código superior (%2)</translation>
    </message>
    <message>
        <source>segunda linha de nível 1 na demonstração do resultado</source>
        <translation>segunda línea de nivel 1 en el estado de resultados</translation>
    </message>
    <message>
        <source>número de ordem &quot;%1&quot; repetido</source>
        <translation>número de orden &quot;%1&quot; repetido</translation>
    </message>
    <message>
        <source>signatário &quot;%1&quot; com a qualificação %2 repetido</source>
        <translation>firmante &quot;%1&quot; con la calificación %2 repetido</translation>
    </message>
    <message>
        <source>o contador não pode ser o responsável legal</source>
        <translation>el contador no puede ser el responsable legal</translation>
    </message>
    <message>
        <source>campo obrigatório para o contador</source>
        <translation>campo obligatorio para el contador</translation>
    </message>
    <message>
        <source>a escrituração deve ser assinada por um contador (900) e por outro signatário</source>
        <translation>la escrituración debe ser firmada por un contador (900) y por otro firmante</translation>
    </message>
    <message>
        <source>nenhum signatário é o responsável legal</source>
        <translation>ningún firmante es el responsable legal</translation>
    </message>
    <message>
        <source>data %1 depois do fim do arquivo (%2)</source>
        <translation>fecha %1 posterior al fin del archivo (%2)</translation>
    </message>
    <message>
        <source>conta &quot;%1&quot; declarada mais de uma vez</source>
        <translation>cuenta &quot;%1&quot; declarada más de una vez</translation>
    </message>
    <message>
        <source>o período de %1 a %2 não está num só mês</source>
        <translation>el período de %1 a %2 no está en un solo mes</translation>
    </message>
    <message>
        <source>segundo período do mês %1</source>
        <translation>segundo período del mes %1</translation>
    </message>
    <message>
        <source>lançamento extemporâneo sem a data do lançamento de origem</source>
        <translation>asiento extemporáneo sin la fecha del asiento de origen</translation>
    </message>
    <message>
        <source>data de origem num lançamento que não é extemporâneo</source>
        <translation>fecha de origen en un asiento que no es extemporáneo</translation>
    </message>
    <message>
        <source>data de origem %1 não é anterior ao início do arquivo (%2)</source>
        <translation>la fecha de origen %1 no es anterior al inicio del archivo (%2)</translation>
    </message>
    <message>
        <source>partida sem histórico e sem histórico padronizado</source>
        <translation>partida sin histórico y sin histórico estándar</translation>
    </message>
    <message>
        <source>lançamento extemporâneo na conta de resultado &quot;%1&quot;</source>
        <translation>asiento extemporáneo en la cuenta de resultado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; tem caracteres que não são letras nem números</source>
        <translation>&quot;%1&quot; tiene caracteres que no son letras ni números</translation>
    </message>
    <message>
        <source>o validador só avisa: não impede a entrega</source>
        <translation>el validador solo avisa: no impide la entrega</translation>
    </message>
    <message>
        <source>centro de custos &quot;%1&quot; e código de aglutinação &quot;%2&quot; repetidos na conta</source>
        <translation>centro de costos &quot;%1&quot; y código de aglutinación &quot;%2&quot; repetidos en la cuenta</translation>
    </message>
    <message>
        <source>o código de aglutinação &quot;%1&quot; vem com e sem centro de custos na conta</source>
        <translation>el código de aglutinación &quot;%1&quot; viene con y sin centro de costos en la cuenta</translation>
    </message>
    <message>
        <source>segundo registro %1 no arquivo</source>
        <translation>segundo registro %1 en el archivo</translation>
    </message>
    <message>
        <source>indicador do saldo inicial em branco (D ou C, também com saldo zero)</source>
        <translation>indicador del saldo inicial en blanco (D o C, también con saldo cero)</translation>
    </message>
    <message>
        <source>indicador do saldo final em branco (D ou C, também com saldo zero)</source>
        <translation>indicador del saldo final en blanco (D o C, también con saldo cero)</translation>
    </message>
    <message>
        <source>nenhum registro I350 na data do encerramento do exercício social (%1)</source>
        <translation>ningún registro I350 en la fecha del cierre del ejercicio social (%1)</translation>
    </message>
    <message>
        <source>resultado antes do encerramento sem lançamento de encerramento (I200 com IND_LCTO &quot;E&quot;)</source>
        <translation>resultado antes del cierre sin asiento de cierre (I200 con IND_LCTO &quot;E&quot;)</translation>
    </message>
    <message>
        <source>evento %1 sem as empresas envolvidas (registro K115)</source>
        <translation>evento %1 sin las empresas involucradas (registro K115)</translation>
    </message>
    <message>
        <source>evento %1 não admite registros K115</source>
        <translation>el evento %1 no admite registros K115</translation>
    </message>
    <message>
        <source>os percentuais das empresas envolvidas somam %1, mais que 100</source>
        <translation>los porcentajes de las empresas involucradas suman %1, más de 100</translation>
    </message>
    <message>
        <source>evento societário indicado sem registro K110</source>
        <translation>evento societario indicado sin registro K110</translation>
    </message>
    <message>
        <source>registros K110 numa empresa sem evento societário</source>
        <translation>registros K110 en una empresa sin evento societario</translation>
    </message>
    <message>
        <source>valor eliminado %1 e contrapartidas (K315) %2 não somam zero</source>
        <translation>valor eliminado %1 y contrapartidas (K315) %2 no suman cero</translation>
    </message>
    <message>
        <source>eliminações de %1 sem registro K310</source>
        <translation>eliminaciones de %1 sin registro K310</translation>
    </message>
    <message>
        <source>eliminações de %1, mas os registros K310 somam %2</source>
        <translation>eliminaciones de %1, pero los registros K310 suman %2</translation>
    </message>
    <message>
        <source>data final %1 anterior à inicial %2</source>
        <translation>fecha final %1 anterior a la inicial %2</translation>
    </message>
    <message>
        <source>o período de %1 a %2 passa de um ano</source>
        <translation>el período de %1 a %2 supera un año</translation>
    </message>
    <message>
        <source>empresa &quot;%1&quot; declarada mais de uma vez</source>
        <translation>empresa &quot;%1&quot; declarada más de una vez</translation>
    </message>
    <message>
        <source>condição %1 incompatível com o evento %2 do registro K110</source>
        <translation>condición %1 incompatible con el evento %2 del registro K110</translation>
    </message>
    <message>
        <source>conta &quot;%1&quot; não declarada como analítica no registro K200</source>
        <translation>cuenta &quot;%1&quot; no declarada como analítica en el registro K200</translation>
    </message>
    <message>
        <source>aglutinado %1 − eliminações %2 = %3, mas o consolidado é %4</source>
        <translation>aglutinado %1 − eliminaciones %2 = %3, pero el consolidado es %4</translation>
    </message>
    <message>
        <source>escrituração consolidada que termina em dezembro sem o registro K030</source>
        <translation>escrituración consolidada que termina en diciembre sin el registro K030</translation>
    </message>
    <message>
        <source>registro K030 numa escrituração que não é consolidada ou não termina em dezembro</source>
        <translation>registro K030 en una escrituración que no es consolidada o no termina en diciembre</translation>
    </message>
    <message>
        <source>nenhuma empresa do conglomerado com a raiz do CNPJ do registro 0000 (%1)</source>
        <translation>ninguna empresa del conglomerado con la raíz del CNPJ del registro 0000 (%1)</translation>
    </message>
    <message>
        <source>empresa &quot;%1&quot; não declarada no registro K100</source>
        <translation>empresa &quot;%1&quot; no declarada en el registro K100</translation>
    </message>
    <message>
        <source>conta &quot;%1&quot; sem registro K300</source>
        <translation>cuenta &quot;%1&quot; sin registro K300</translation>
    </message>
    <message>
        <source>%1 não é o primeiro dia do mês, e o arquivo não tem situação especial</source>
        <translation>%1 no es el primer día del mes, y el archivo no tiene situación especial</translation>
    </message>
    <message>
        <source>identificação &quot;%1&quot; difere da primeira subconta da conta &quot;%2&quot; (&quot;%3&quot;)</source>
        <translation>identificación &quot;%1&quot; difiere de la primera subcuenta de la cuenta &quot;%2&quot; (&quot;%3&quot;)</translation>
    </message>
    <message>
        <source>subconta &quot;%1&quot; já correlata à conta &quot;%2&quot;</source>
        <translation>subcuenta &quot;%1&quot; ya correlacionada con la cuenta &quot;%2&quot;</translation>
    </message>
    <message>
        <source>terceira subconta de natureza 90 a 93 da conta &quot;%1&quot;</source>
        <translation>tercera subcuenta de naturaleza 90 a 93 de la cuenta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>subconta &quot;%1&quot; não declarada no plano de contas</source>
        <translation>subcuenta &quot;%1&quot; no declarada en el plan de cuentas</translation>
    </message>
    <message>
        <source>a subconta &quot;%1&quot; tem subcontas correlatas próprias</source>
        <translation>la subcuenta &quot;%1&quot; tiene subcuentas correlacionadas propias</translation>
    </message>
    <message>
        <source>plano referencial %1 informado, e nenhuma conta mapeada nele (registro I051)</source>
        <translation>plan referencial %1 informado, y ninguna cuenta mapeada en él (registro I051)</translation>
    </message>
    <message>
        <source>segundo registro I012 numa escrituração de forma %1</source>
        <translation>segundo registro I012 en una escrituración de forma %1</translation>
    </message>
    <message>
        <source>campo adicional %1 do registro %2 repetido</source>
        <translation>campo adicional %1 del registro %2 repetido</translation>
    </message>
    <message>
        <source>transferência de saldos no período de %1, fora do primeiro mês do arquivo</source>
        <translation>transferencia de saldos en el período de %1, fuera del primer mes del archivo</translation>
    </message>
    <message>
        <source>transferência de saldos num período que não começa em %1</source>
        <translation>transferencia de saldos en un período que no empieza el %1</translation>
    </message>
    <message>
        <source>nenhuma demonstração (J005 com J100 e J150) na data do encerramento do exercício social (%1)</source>
        <translation>ninguna demostración (J005 con J100 y J150) en la fecha de cierre del ejercicio social (%1)</translation>
    </message>
    <message>
        <source>saldo inicial %1 + fatos contábeis (J215) %2 = %3, mas o saldo final é %4</source>
        <translation>saldo inicial %1 + hechos contables (J215) %2 = %3, pero el saldo final es %4</translation>
    </message>
    <message>
        <source>nenhum registro I350 na data final das demonstrações (%1)</source>
        <translation>ningún registro I350 en la fecha final de las demostraciones (%1)</translation>
    </message>
    <message>
        <source>demonstrações consolidadas ou de outra pessoa jurídica sem cabeçalho</source>
        <translation>demostraciones consolidadas o de otra persona jurídica sin encabezado</translation>
    </message>
    <message>
        <source>tipo de demonstração %1 difere do primeiro registro J210 do período (%2)</source>
        <translation>tipo de demostración %1 difiere del primer registro J210 del período (%2)</translation>
    </message>
    <message>
        <source>código de aglutinação &quot;%1&quot; de nenhuma conta analítica (registro I052)</source>
        <translation>código de aglutinación &quot;%1&quot; de ninguna cuenta analítica (registro I052)</translation>
    </message>
    <message>
        <source>código de aglutinação &quot;%1&quot; de contas que não são do patrimônio líquido</source>
        <translation>código de aglutinación &quot;%1&quot; de cuentas que no son del patrimonio neto</translation>
    </message>
    <message>
        <source>referência a notas explicativas sem documento que as traga (J800 de tipo 010, 011, 012 ou 999)</source>
        <translation>referencia a notas explicativas sin documento que las contenga (J800 de tipo 010, 011, 012 o 999)</translation>
    </message>
    <message>
        <source>linha totalizadora com o código de aglutinação &quot;%1&quot; de contas analíticas (registro I052)</source>
        <translation>línea totalizadora con el código de aglutinación &quot;%1&quot; de cuentas analíticas (registro I052)</translation>
    </message>
    <message>
        <source>código de aglutinação &quot;%1&quot; de contas que não são do ativo, do passivo nem do patrimônio líquido</source>
        <translation>código de aglutinación &quot;%1&quot; de cuentas que no son del activo, del pasivo ni del patrimonio neto</translation>
    </message>
    <message>
        <source>código de aglutinação &quot;%1&quot; de contas que não são de resultado</source>
        <translation>código de aglutinación &quot;%1&quot; de cuentas que no son de resultado</translation>
    </message>
    <message>
        <source>um CNPJ assina o termo só como auditor independente (920), não como %1</source>
        <translation>un CNPJ firma el término solo como auditor independiente (920), no como %1</translation>
    </message>
    <message>
        <source>campo obrigatório para o contador do termo</source>
        <translation>campo obligatorio para el contador del término</translation>
    </message>
    <message>
        <source>o termo de verificação deve ser assinado por um contador (910)</source>
        <translation>el término de verificación debe ser firmado por un contador (910)</translation>
    </message>
    <message>
        <source>auditor pessoa física sem o registro na CVM</source>
        <translation>auditor persona física sin el registro en la CVM</translation>
    </message>
    <message>
        <source>percentual &quot;%1&quot; maior que 100</source>
        <translation>porcentaje &quot;%1&quot; mayor que 100</translation>
    </message>
    <message>
        <source>&quot;%1&quot; menor que zero</source>
        <translation>&quot;%1&quot; menor que cero</translation>
    </message>
    <message>
        <source>demonstrações sem balanço patrimonial (J100)</source>
        <translation>demostraciones sin balance general (J100)</translation>
    </message>
    <message>
        <source>demonstrações sem demonstração do resultado (J150)</source>
        <translation>demostraciones sin estado de resultados (J150)</translation>
    </message>
    <message>
        <source>o documento contém o registro %1</source>
        <translation>el documento contiene el registro %1</translation>
    </message>
    <message>
        <source>arquivo de %1 MB com mais de um mês (%2 a %3): acima de 1 GB, um mês por arquivo</source>
        <translation>archivo de %1 MB con más de un mes (%2 a %3): por encima de 1 GB, un mes por archivo</translation>
    </message>
    <message>
        <source>depende da escrituração anterior (bloco C), que o programa da Receita recupera</source>
        <translation>depende de la escrituración anterior (bloque C), que el programa de la Receita recupera</translation>
    </message>
    <message>
        <source>o manual só cita o nome da regra, sem dizer o que ela confere</source>
        <translation>el manual solo cita el nombre de la regla, sin decir qué verifica</translation>
    </message>
    <message>
        <source>período de %1 a %2 fora do período do arquivo (%3 a %4)</source>
        <translation>período de %1 a %2 fuera del período del archivo (%3 a %4)</translation>
    </message>
    <message>
        <source>%1 SCP declaradas, o arquivo tem %2 registros 0035</source>
        <translation>%1 SCP declaradas, el archivo tiene %2 registros 0035</translation>
    </message>
    <message>
        <source>conta analítica &quot;%1&quot; sem mapeamento referencial (registro J051)</source>
        <translation>cuenta analítica &quot;%1&quot; sin mapeo referencial (registro J051)</translation>
    </message>
    <message>
        <source>%1 da conta &quot;%2&quot;, mas os registros %3 somam %4</source>
        <translation>%1 de la cuenta &quot;%2&quot;, pero los registros %3 suman %4</translation>
    </message>
    <message>
        <source>conta referencial &quot;%1&quot; não mapeada para a conta &quot;%2&quot; no registro J051</source>
        <translation>cuenta referencial &quot;%1&quot; no mapeada para la cuenta &quot;%2&quot; en el registro J051</translation>
    </message>
    <message>
        <source>ano de %1 fora do admitido pelo período consolidado (K030 até %2)</source>
        <translation>año de %1 fuera de lo admitido por el período consolidado (K030 hasta %2)</translation>
    </message>
    <message>
        <source>CNPJ informado para uma empresa de fora do Brasil (país %1)</source>
        <translation>CNPJ informado para una empresa de fuera de Brasil (país %1)</translation>
    </message>
    <message>
        <source>mapeamento sob uma conta consolidada sintética</source>
        <translation>mapeo bajo una cuenta consolidada sintética</translation>
    </message>
    <message>
        <source>escrituração consolidada que não termina em dezembro</source>
        <translation>escrituración consolidada que no termina en diciembre</translation>
    </message>
    <message>
        <source>a escrituração de uma filial não é consolidada</source>
        <translation>la escrituración de una sucursal no es consolidada</translation>
    </message>
    <message>
        <source>participante de fora do Brasil (país %1) com %2</source>
        <translation>participante de fuera de Brasil (país %1) con %2</translation>
    </message>
    <message>
        <source>livro auxiliar em papel de uma empresa com registro na Junta Comercial</source>
        <translation>libro auxiliar en papel de una empresa con registro en la Junta Comercial</translation>
    </message>
    <message>
        <source>%1 valores, o registro I510 declara %2 campos</source>
        <translation>%1 valores, el registro I510 declara %2 campos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um número com até %2 casas decimais, como o registro I510 declara</source>
        <translation>&quot;%1&quot; no es un número con hasta %2 decimales, como declara el registro I510</translation>
    </message>
    <message>
        <source>tamanho de fonte &quot;%1&quot; fora de 4 a 12</source>
        <translation>tamaño de fuente &quot;%1&quot; fuera de 4 a 12</translation>
    </message>
    <message>
        <source>razão auxiliar das subcontas (RAS), que os geradores não escrevem, não é conferido</source>
        <translation>el mayor auxiliar de las subcuentas (RAS), que los generadores no escriben, no se verifica</translation>
    </message>
    <message>
        <source>depende da largura da página impressa, que o manual não fixa</source>
        <translation>depende del ancho de la página impresa, que el manual no fija</translation>
    </message>
</context>
<context>
    <name>closing</name>
    <message>
        <source>Se Forma de Apuração igual &quot;Anual&quot; a forma de apuração da estivativa mensal deve ser informada!</source>
        <translation>¡Si la Forma de Determinación es &quot;Anual&quot;, se debe informar la forma de determinación de la estimación mensual!</translation>
    </message>
    <message>
        <source>Se Forma de Apuração igual &quot;Trimestral&quot; a Forma de Apuração da Estivativa Mensal não deve ser informada!</source>
        <translation>¡Si la Forma de Determinación es &quot;Trimestral&quot;, la Forma de Determinación de la Estimación Mensual no debe informarse!</translation>
    </message>
    <message>
        <source>Se Forma de Apuração igual &quot;Anual&quot;<byte value="xd"/>Forma de Tributação no Período diferente &quot;Real&quot; ou &quot;Real Estimativa&quot;<byte value="xd"/>Forma de Apuração da Estimativa Mensal deve ser &quot;Fora do Período&quot;!</source>
        <translation>¡Si la Forma de Determinación es &quot;Anual&quot;<byte value="xd"/>y la Forma de Tributación en el Período es distinta de &quot;Real&quot; o &quot;Real Estimativa&quot;<byte value="xd"/>la Forma de Determinación de la Estimación Mensual debe ser &quot;Fuera del Período&quot;!</translation>
    </message>
    <message>
        <source>Se Forma de Apuração igual &quot;Anual&quot;<byte value="xd"/>Forma de Tributação no Período igual &quot;Real&quot; ou &quot;Real Estimativa&quot;<byte value="xd"/>Forma de Apuração da Estimativa Mensal deve ser &quot;Fora do Período&quot; ou &quot;Receita Bruta&quot; ou &quot;Balanço ou Balancete&quot;!</source>
        <translation>¡Si la Forma de Determinación es &quot;Anual&quot;<byte value="xd"/>y la Forma de Tributación en el Período es &quot;Real&quot; o &quot;Real Estimativa&quot;<byte value="xd"/>la Forma de Determinación de la Estimación Mensual debe ser &quot;Fuera del Período&quot;, &quot;Ingresos Brutos&quot; o &quot;Balance o Balance de Comprobación&quot;!</translation>
    </message>
    <message>
        <source>Um dos assinantes deve ser o Responsável Legal pela Apuração</source>
        <translation>Uno de los firmantes debe ser el Responsable Legal del Cierre</translation>
    </message>
    <message>
        <source>O assinante da escrituração que estiver qualificado como Contador deverá ter os dados do CRC preenchidos.</source>
        <translation>El firmante de la escrituración calificado como Contador deberá tener completados los datos del CRC.</translation>
    </message>
    <message>
        <source>A qualificação do responsável pelo termo de verificação para fins de substituição da ECD não foi informado.</source>
        <translation>No se informó la calificación del responsable del término de verificación para fines de sustitución de la ECD.</translation>
    </message>
    <message>
        <source>O responsável pelo termo de verificação para fins de substituição da ECD deverá ter os dados do CRC preenchidos.</source>
        <translation>El responsable del término de verificación para fines de sustitución de la ECD deberá tener completados los datos del CRC.</translation>
    </message>
    <message>
        <source>O Motivo Substituição da ECD deve ser prenchido para os casos de Finalidade Escrituração Substituta e versão 7.00 do Layout.</source>
        <translation>El Motivo de Sustitución de la ECD debe completarse en los casos de Finalidad de Escrituración Sustituta y versión 7.00 del Layout.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe a data inicial.</source>
        <translation>¡ATENCIÓN! Informe la fecha inicial.</translation>
    </message>
    <message>
        <source>Empresa não encontrada ou não é uma Empresa Matriz!</source>
        <translation>¡Empresa no encontrada o no es una Empresa Matriz!</translation>
    </message>
    <message>
        <source>O Período de Consolidação deverá pertencer ao Período da Apuração! Por favor, verifique! </source>
        <translation>¡El Período de Consolidación debe pertenecer al Período del Cierre! Por favor, verifique. </translation>
    </message>
    <message>
        <source>É necessário informar a Conta Contábil para o Mapeamento de Contas! </source>
        <translation>¡Es necesario informar la Cuenta Contable para el Mapeo de Cuentas! </translation>
    </message>
    <message>
        <source>A Empresa informada deverá ser diferente da Empresa da Apuração! Por favor, verifique! </source>
        <translation>¡La Empresa informada debe ser diferente de la Empresa del Cierre! Por favor, verifique. </translation>
    </message>
    <message>
        <source>Conta Contábil não encontrada!</source>
        <translation>¡Cuenta contable no encontrada!</translation>
    </message>
    <message>
        <source>Não é permitido informar Contas Sintéticas! Por favor, verifique!</source>
        <translation>¡No se permite informar Cuentas Sintéticas! Por favor, verifique.</translation>
    </message>
    <message>
        <source>Para a escrituração da própria SCP (Indicador do Tipo da ECD/ECF 2) é necessário informar o Código SCP.</source>
        <translation>Para la escrituración de la propia SCP (Indicador del Tipo de la ECD/ECF 2) es necesario informar el Código SCP.</translation>
    </message>
    <message>
        <source>O Código SCP só pode ser informado quando a empresa participa de SCP (Indicador do Tipo da ECD/ECF 1 ou 2).</source>
        <translation>El Código SCP solo puede informarse cuando la empresa participa de una SCP (Indicador del Tipo de la ECD/ECF 1 o 2).</translation>
    </message>
</context>
<context>
    <name>closing::GeracaoArquivos</name>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2.</source>
        <translation>No fue posible grabar el archivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Operação não permitida! Não existe apuração fechada no período informado.</source>
        <translation>¡Operación no permitida! No existe cierre cerrado en el período informado.</translation>
    </message>
    <message>
        <source>Operação não permitida! Informar o caminho do arquivo ECD.</source>
        <translation>¡Operación no permitida! Informe la ruta del archivo ECD.</translation>
    </message>
    <message>
        <source>Não há gerador de ECD para o leiaute %1.</source>
        <translation>No hay generador de ECD para el diseño %1.</translation>
    </message>
    <message>
        <source>Operação não permitida!<byte value="xd"/>É necessário Informar o Termo de Verificação quando a Finalidade da Escrituração for Substituta.</source>
        <translation>¡Operación no permitida!<byte value="xd"/>Es necesario informar el Término de Verificación cuando la Finalidad de la Escrituración sea Sustituta.</translation>
    </message>
    <message>
        <source>A Apuração Contábil precisa estar fechada para gerar o arquivo do SPED ECF!</source>
        <translation>¡El Cierre Contable debe estar cerrado para generar el archivo del SPED ECF!</translation>
    </message>
    <message>
        <source>É necessário informar o Caminho! Por favor, verifique!</source>
        <translation>¡Es necesario informar la Ruta! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>É necessário escolher uma opção para o campo Retificadora! Por favor, verifique!</source>
        <translation>¡Es necesario elegir una opción para el campo Rectificadora! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Não foi encontrado o arquivo gerado para a transmissão do SPED ECD!</source>
        <translation>¡No se encontró el archivo generado para la transmisión del SPED ECD!</translation>
    </message>
    <message>
        <source>Não foi encontrado o arquivo gerado para a transmissão do SPED ECF!</source>
        <translation>¡No se encontró el archivo generado para la transmisión del SPED ECF!</translation>
    </message>
    <message>
        <source>Arquivo Exportado com sucesso!</source>
        <translation>¡Archivo exportado con éxito!</translation>
    </message>
    <message>
        <source>Salvar como</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Arquivo Texto (*.txt *.TXT);;Todos (*)</source>
        <translation>Archivo de Texto (*.txt *.TXT);;Todos (*)</translation>
    </message>
    <message>
        <source>Não há gerador de ECF para o leiaute %1.</source>
        <translation>No hay generador de ECF para el diseño %1.</translation>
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
        <translation>L210 - Informativo de la Composición de Costos</translation>
    </message>
    <message>
        <source>M010 - Identificação da Conta na parte B do e-Lalur</source>
        <translation>M010 - Identificación de la Cuenta en la parte B del e-Lalur</translation>
    </message>
    <message>
        <source>M010 - Identificação da Conta na Parte B do e-Lacs</source>
        <translation>M010 - Identificación de la Cuenta en la Parte B del e-Lacs</translation>
    </message>
    <message>
        <source>M300 - Demonstração do Lucro Real</source>
        <translation>M300 - Demostración del Lucro Real</translation>
    </message>
    <message>
        <source>M350 - Demonstração da Base de Cálculo da CSLL</source>
        <translation>M350 - Demostración de la Base de Cálculo de la CSLL</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Inserir conta da parte B</source>
        <translation>Insertar cuenta de la parte B</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Alterar conta da parte B</source>
        <translation>Modificar cuenta de la parte B</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Excluir conta da parte B</source>
        <translation>Excluir cuenta de la parte B</translation>
    </message>
    <message>
        <source>Código Conta no e-Lalur</source>
        <translation>Código Cuenta en el e-Lalur</translation>
    </message>
    <message>
        <source>Código Conta no e-Lacs</source>
        <translation>Código Cuenta en el e-Lacs</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Fecha Creación</translation>
    </message>
    <message>
        <source>Código Parte B</source>
        <translation>Código Parte B</translation>
    </message>
    <message>
        <source>Saldo Inicial</source>
        <translation>Saldo Inicial</translation>
    </message>
    <message>
        <source>D/C</source>
        <translation>D/C</translation>
    </message>
    <message>
        <source>Anual</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>%1º Trimestre</source>
        <translation>%1º Trimestre</translation>
    </message>
    <message>
        <source>Alterar a linha</source>
        <translation>Modificar la línea</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copiar parametrização do M300, M310 e M312</source>
        <translation>Copiar parametrización del M300, M310 y M312</translation>
    </message>
    <message>
        <source>Copiar parametrização do M350, M360 e M362</source>
        <translation>Copiar parametrización del M350, M360 y M362</translation>
    </message>
    <message>
        <source>Copiar parametrização do M300 e Registros Filhos</source>
        <translation>Copiar parametrización del M300 y Registros Hijos</translation>
    </message>
    <message>
        <source>Copiar parametrização do M350 e Registros Filhos</source>
        <translation>Copiar parametrización del M350 y Registros Hijos</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Atualiza Totais</source>
        <translation>Actualiza Totales</translation>
    </message>
    <message>
        <source>Força a Atualização dos Totais da no Trimestre Habilitado</source>
        <translation>Fuerza la Actualización de los Totales en el Trimestre Habilitado</translation>
    </message>
    <message>
        <source>Esse processo leva algum tempo, por favor, aguarde...</source>
        <translation>Este proceso lleva algún tiempo, por favor, espere...</translation>
    </message>
    <message>
        <source>Copiar parametrização do L210 e Registros Filhos</source>
        <translation>Copiar parametrización del L210 y Registros Hijos</translation>
    </message>
</context>
<context>
    <name>closing::RegrasApuracao</name>
    <message>
        <source>Apuração Contábil</source>
        <translation>Cierre Contable</translation>
    </message>
    <message>
        <source>Data Situação Especial precisa ser maior que Data Inicial! Por favor, verifique!</source>
        <translation>¡La Fecha de Situación Especial debe ser mayor que la Fecha Inicial! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Não é possível excluir o período de apuração contábil pois o mesmo se encontra fechado!</source>
        <translation>¡No es posible eliminar el período de cierre contable porque ya está cerrado!</translation>
    </message>
    <message>
        <source>da aba &quot;Questionário&quot; estiver valendo &apos;Sim&apos;, é necessário que ao menos um do campos da aba &quot;Identificação dos Tipos de Programa&quot; também esteja valendo &apos;Sim&apos;!</source>
        <translation>de la pestaña &quot;Cuestionario&quot; tiene el valor &apos;Sí&apos;, es necesario que al menos uno de los campos de la pestaña &quot;Identificación de los Tipos de Programa&quot; también tenga el valor &apos;Sí&apos;!</translation>
    </message>
    <message>
        <source>Operação não permitida! Existem períodos de apuração posterior ao atual já fechados.</source>
        <translation>¡Operación no permitida! Existen períodos de cierre posteriores al actual ya cerrados.</translation>
    </message>
    <message>
        <source>Operação não permitida! Existem períodos de apuração anterior ao atual em aberto.</source>
        <translation>¡Operación no permitida! Existen períodos de cierre anteriores al actual abiertos.</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>A apuração contábil %1 não foi encontrada.</source>
        <translation>No se encontró el cierre contable %1.</translation>
    </message>
    <message>
        <source>A apuração contábil %1 já está fechada.</source>
        <translation>El cierre contable %1 ya está cerrado.</translation>
    </message>
    <message>
        <source>A apuração contábil %1 já está aberta.</source>
        <translation>El cierre contable %1 ya está abierto.</translation>
    </message>
    <message>
        <source>PJ Sujeita à Alíquota da CSLL de 9% ou 15% ou 20%</source>
        <translation>PJ sujeta a la alícuota de la CSLL del 9%, 15% o 20%</translation>
    </message>
    <message>
        <source>PJ Sujeita à Alíquota da CSLL de 9% ou 17% ou 20%</source>
        <translation>PJ sujeta a la alícuota de la CSLL del 9%, 17% o 20%</translation>
    </message>
    <message>
        <source>PJ Sujeita à Alíquota da CSLL de 15%</source>
        <translation>PJ sujeta a la alícuota de la CSLL del 15%</translation>
    </message>
</context>
<context>
    <name>closing::RegrasConsolidacao</name>
    <message>
        <source>A Empresa %1 já participa desta Consolidação! Por favor, verifique! </source>
        <translation>¡La Empresa %1 ya participa de esta Consolidación! Por favor, verifique. </translation>
    </message>
</context>
<context>
    <name>closing::RegrasExtemporaneos</name>
    <message>
        <source>Atenção! A Data Inicial deve ser menor que a Data Inicial da Apuração. Por favor, verifique!</source>
        <translation>¡Atención! La Fecha Inicial debe ser menor que la Fecha Inicial del Cierre. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! A Data Final não pode ser menor que a Data Inicial. Por favor, verifique!</source>
        <translation>¡Atención! La Fecha Final no puede ser menor que la Fecha Inicial. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! A Data Final deve ser menor que a Data Inicial da Apuração. Por favor, verifique!</source>
        <translation>¡Atención! La Fecha Final debe ser menor que la Fecha Inicial del Cierre. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! É necessário preencher a Data Início e Data Fim da pesquisa. Por favor, verifique!</source>
        <translation>¡Atención! Es necesario completar la Fecha Inicio y la Fecha Fin de la búsqueda. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! Tem certeza que deseja excluir o registro selecionado?</source>
        <translation>¡Atención! ¿Está seguro de que desea eliminar el registro seleccionado?</translation>
    </message>
</context>
<context>
    <name>closing::RegrasY600</name>
    <message>
        <source>Pais não encontrado ou não esta preenchido o Código SISCOMEX!</source>
        <translation>¡País no encontrado o el Código SISCOMEX no está completado!</translation>
    </message>
    <message>
        <source>Qualificação do Representante Legal não esta preenchido. Por favor Verifique!</source>
        <translation>La Calificación del Representante Legal no está completada. ¡Por favor, verifique!</translation>
    </message>
</context>
<context>
    <name>closing::TF_ApuracaoContabil</name>
    <message>
        <source>Apuração Contábil</source>
        <translation>Cierre Contable</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Chave Apuração</source>
        <translation>Clave Cierre</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Fecha Inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha Final</translation>
    </message>
    <message>
        <source>Usuário Apuração</source>
        <translation>Usuario Cierre Contable</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Fecha Cierre</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Usuario Cierre</translation>
    </message>
</context>
<context>
    <name>closing::TF_ApuracaoContabilDetalhe</name>
    <message>
        <source>Filiais:</source>
        <translation>Sucursales:</translation>
    </message>
    <message>
        <source>CNPJ/I.E. Matriz:</source>
        <translation>CNPJ/I.E. Casa matriz:</translation>
    </message>
    <message>
        <source>Anual</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Trimestral</source>
        <translation>Trimestral</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Optante pelo REFIS</source>
        <translation>Adherido al REFIS</translation>
    </message>
    <message>
        <source>Optante pelo PAES</source>
        <translation>Adherido al PAES</translation>
    </message>
    <message>
        <source>Optante pela extinção do RTT</source>
        <translation>Optó por la extinción del RTT</translation>
    </message>
    <message>
        <source>Administradora de Fundos e Clubes de Investimento</source>
        <translation>Administradora de Fondos y Clubes de Inversión</translation>
    </message>
    <message>
        <source>Participações em Consórcios de Empresas</source>
        <translation>Participaciones en Consorcios de Empresas</translation>
    </message>
    <message>
        <source>Operações com o Exterior</source>
        <translation>Operaciones con el Exterior</translation>
    </message>
    <message>
        <source>Participações no Exterior</source>
        <translation>Participaciones en el Exterior</translation>
    </message>
    <message>
        <source>Atividades no Exterior</source>
        <translation>Actividades en el Exterior</translation>
    </message>
    <message>
        <source>Atividade Rural</source>
        <translation>Actividad Rural</translation>
    </message>
    <message>
        <source>Doações a Campanhas Eleitorais</source>
        <translation>Donaciones a Campañas Electorales</translation>
    </message>
    <message>
        <source>Comercial Exportadora</source>
        <translation>Comercializadora Exportadora</translation>
    </message>
    <message>
        <source>Componentes e Bens de Informática</source>
        <translation>Componentes y Bienes de Informática</translation>
    </message>
    <message>
        <source>Polo Industrial de Manaus e Amazônia Ocidental</source>
        <translation>Polo Industrial de Manaus y Amazonia Occidental</translation>
    </message>
    <message>
        <source>Zonas de Processamento de Exportação</source>
        <translation>Zonas de Procesamiento de Exportación</translation>
    </message>
    <message>
        <source>Operações com Pessoa Vinculada / Interposta Pessoa / País com Tributação Favorecida</source>
        <translation>Operaciones con Persona Vinculada / Persona Interpuesta / País con Tributación Favorecida</translation>
    </message>
    <message>
        <source>PJ Enquadrada nos artigos 48 ou 49 da IN RFB nº 1.312/2012</source>
        <translation>PJ encuadrada en los artículos 48 o 49 de la IN RFB n.º 1.312/2012</translation>
    </message>
    <message>
        <source>Financeiras</source>
        <translation>Financieras</translation>
    </message>
    <message>
        <source>Isenção e Redução do Imposto</source>
        <translation>Exención y Reducción del Impuesto</translation>
    </message>
    <message>
        <source>Participações Coligadas ou Controladas</source>
        <translation>Participaciones en Coligadas o Controladas</translation>
    </message>
    <message>
        <source>Recebimentos do Exterior ou de Não Residentes</source>
        <translation>Cobros del Exterior o de No Residentes</translation>
    </message>
    <message>
        <source>Vendas a Comercial Exportadora com Fim Específico de Exportação</source>
        <translation>Ventas a Comercializadora Exportadora con Fin Específico de Exportación</translation>
    </message>
    <message>
        <source>Pagamentos ao Exterior ou a Não Residentes</source>
        <translation>Pagos al Exterior o a No Residentes</translation>
    </message>
    <message>
        <source>Comércio Eletrônico e Tecnologia da Informação</source>
        <translation>Comercio Electrónico y Tecnología de la Información</translation>
    </message>
    <message>
        <source>Royalties Recebidos do Brasil e do Exterior</source>
        <translation>Regalías Recibidas de Brasil y del Exterior</translation>
    </message>
    <message>
        <source>Royalties Pagos a Beneficiários do Brasil e do Exterior</source>
        <translation>Regalías Pagadas a Beneficiarios de Brasil y del Exterior</translation>
    </message>
    <message>
        <source>Rendimentos Relativos a Serviços, Juros e Dividendos Recebidos do Brasil e do Exterior</source>
        <translation>Rendimientos por Servicios, Intereses y Dividendos Recibidos de Brasil y del Exterior</translation>
    </message>
    <message>
        <source>Áreas de Livre Comércio</source>
        <translation>Áreas de Libre Comercio</translation>
    </message>
    <message>
        <source>Inovação Tecnológica e Desenvolvimento Tecnológico</source>
        <translation>Innovación Tecnológica y Desarrollo Tecnológico</translation>
    </message>
    <message>
        <source>Existe diferenças entre a contabilidade societária e FCONT</source>
        <translation>Existen diferencias entre la contabilidad societaria y el FCONT</translation>
    </message>
    <message>
        <source>Lucro da Exploração</source>
        <translation>Utilidad de la Explotación</translation>
    </message>
    <message>
        <source>DEREX</source>
        <translation>DEREX</translation>
    </message>
    <message>
        <source>Entidade Integrante de Grupo Multinacional</source>
        <translation>Entidad Integrante de Grupo Multinacional</translation>
    </message>
    <message>
        <source>Opção pelas novas regras de preços de transferência no ano-calendário 2023</source>
        <translation>Opción por las nuevas reglas de precios de transferencia en el año calendario 2023</translation>
    </message>
    <message>
        <source>Habilita para outros tipos de benefícios fiscais</source>
        <translation>Habilitada para otros tipos de beneficios fiscales</translation>
    </message>
    <message>
        <source>Óleo Bunker</source>
        <translation>Combustible Búnker</translation>
    </message>
    <message>
        <source>REPETRO - Industrialização</source>
        <translation>REPETRO - Industrialización</translation>
    </message>
    <message>
        <source>REPETRO - Nacional</source>
        <translation>REPETRO - Nacional</translation>
    </message>
    <message>
        <source>REPETRO - Permanente</source>
        <translation>REPETRO - Permanente</translation>
    </message>
    <message>
        <source>REPETRO - Temporário</source>
        <translation>REPETRO - Temporal</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Substituta</source>
        <translation>Sustituta</translation>
    </message>
    <message>
        <source>Hash da Escrituração Substituída</source>
        <translation>Hash de la Escrituración Sustituida</translation>
    </message>
    <message>
        <source>Termo de Verificação para Fins de Substituição</source>
        <translation>Término de Verificación para Fines de Sustitución</translation>
    </message>
    <message>
        <source>Motivo da Substituição</source>
        <translation>Motivo de la Sustitución</translation>
    </message>
    <message>
        <source>Responsável pelo Termo</source>
        <translation>Responsable del Término</translation>
    </message>
    <message>
        <source>CNPJ/CPF</source>
        <translation>CNPJ/CPF</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <source>Fone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Vigencia</translation>
    </message>
    <message>
        <source>Qualificação</source>
        <translation>Calificación</translation>
    </message>
    <message>
        <source>Apuração Contábil Detalhe</source>
        <translation>Cierre Contable Detalle</translation>
    </message>
    <message>
        <source>Apuração</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Fecha Inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha Final</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Fecha Creación</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Fecha Cierre</translation>
    </message>
    <message>
        <source>Forma Apuração Exercício</source>
        <translation>Forma Determinación Ejercicio</translation>
    </message>
    <message>
        <source>Indicador de Situação Especial</source>
        <translation>Indicador de Situación Especial</translation>
    </message>
    <message>
        <source>Data Sit. Especial</source>
        <translation>Fecha Sit. Especial</translation>
    </message>
    <message>
        <source>Indicador do Início do Período</source>
        <translation>Indicador del Inicio del Período</translation>
    </message>
    <message>
        <source>Indicador do Tipo da ECD/ECF</source>
        <translation>Indicador del Tipo de la ECD/ECF</translation>
    </message>
    <message>
        <source>Código SCP</source>
        <translation>Código SCP</translation>
    </message>
    <message>
        <source>Qtd de SCP</source>
        <translation>Cant. de SCP</translation>
    </message>
    <message>
        <source>Forma Tributação</source>
        <translation>Forma Tributación</translation>
    </message>
    <message>
        <source>Forma Tributação no Período (Detalhe)</source>
        <translation>Forma Tributación en el Período (Detalle)</translation>
    </message>
    <message>
        <source>Qualificação da Pessoa Jurídica</source>
        <translation>Calificación de la Persona Jurídica</translation>
    </message>
    <message>
        <source>Forma de Apuração da Estimativa Mensal</source>
        <translation>Forma de Determinación de la Estimación Mensual</translation>
    </message>
    <message>
        <source>Escrituração</source>
        <translation>Escrituración</translation>
    </message>
    <message>
        <source>Cód. Qualificação do Assinante</source>
        <translation>Cód. Calificación del Firmante</translation>
    </message>
    <message>
        <source>Método de Avaliação do Estoque Final</source>
        <translation>Método de Valuación del Inventario Final</translation>
    </message>
    <message>
        <source>Critério Reconhecimento das Receitas (Lucro Presumido)</source>
        <translation>Criterio Reconocimiento de los Ingresos (Lucro Presumido)</translation>
    </message>
    <message>
        <source>Patrimônio Remanescente em Caso de Cisão (%)</source>
        <translation>Patrimonio Remanente en Caso de Escisión (%)</translation>
    </message>
    <message>
        <source>Código Rastreamento Plano Contas Referencial </source>
        <translation>Código Rastreo Plan de Cuentas Referencial </translation>
    </message>
    <message>
        <source>Houve Mudança Plano de Contas</source>
        <translation>Hubo Cambio en el Plan de Cuentas</translation>
    </message>
    <message>
        <source>UF que expediu o CRC</source>
        <translation>UF que expidió el CRC</translation>
    </message>
    <message>
        <source>Data de Validade do CRC do contador</source>
        <translation>Fecha de Vigencia del CRC del contador</translation>
    </message>
    <message>
        <source>Responsável Legal</source>
        <translation>Responsable Legal</translation>
    </message>
    <message>
        <source>Contador</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Procurador / Diretor</source>
        <translation>Apoderado / Director</translation>
    </message>
    <message>
        <source>  Apuração Consolidada por CNPJ e Inscrição Estadual</source>
        <translation>  Cierre Consolidado por CNPJ e Inscripción Estatal</translation>
    </message>
    <message>
        <source>Parâmetros</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Fechamento</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <source>Gerais</source>
        <translation>Generales</translation>
    </message>
    <message>
        <source>Consolidação</source>
        <translation>Consolidación</translation>
    </message>
    <message>
        <source>Lançamentos Extemporâneos</source>
        <translation>Asientos Extemporáneos</translation>
    </message>
    <message>
        <source>Questionário</source>
        <translation>Cuestionario</translation>
    </message>
    <message>
        <source>Identificação dos Tipos de Programa</source>
        <translation>Identificación de los Tipos de Programa</translation>
    </message>
    <message>
        <source>IRPJ e CSLL</source>
        <translation>IRPJ y CSLL</translation>
    </message>
    <message>
        <source>Identificação dos Assinantes da Escrituração</source>
        <translation>Identificación de los Firmantes de la Escrituración</translation>
    </message>
    <message>
        <source>Y600 - Identificação e Remuneração de Sócios, Titulares, Dirigentes e Conselheiros</source>
        <translation>Y600 - Identificación y Remuneración de Socios, Titulares, Directivos y Consejeros</translation>
    </message>
    <message>
        <source>Finalidade Escrituração</source>
        <translation>Finalidad Escrituración</translation>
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
        <translation>Adjuntar el término</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Excluir o termo anexado</source>
        <translation>Eliminar el término adjunto</translation>
    </message>
    <message>
        <source>Reabrir</source>
        <translation>Reabrir</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Já existem apurações Trimestrais, deseja apagá-las para gerar de forma anual para %1?</source>
        <translation>Ya existen cierres Trimestrales, ¿desea eliminarlos para generar en forma anual para %1?</translation>
    </message>
    <message>
        <source>Já existe apuração Anual, deseja apagá-la para gerar de forma trimestral para %1?</source>
        <translation>Ya existe un cierre Anual, ¿desea eliminarlo para generar en forma trimestral para %1?</translation>
    </message>
    <message>
        <source>RTF Files (*.rtf)</source>
        <translation>Archivos RTF (*.rtf)</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao anexar o arquivo. Por favor verifique.</source>
        <translation>Ocurrió un error al adjuntar el archivo. Por favor verifique.</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao excluir o arquivo anexado. Por favor verifique.</source>
        <translation>Ocurrió un error al eliminar el archivo adjunto. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe a data inicial.</source>
        <translation>¡ATENCIÓN! Informe la fecha inicial.</translation>
    </message>
    <message>
        <source>Gerando arquivo %1...</source>
        <translation>Generando archivo %1...</translation>
    </message>
    <message>
        <source>Versão</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Justificativa Diferênça ECF x ECD</source>
        <translation>Justificación Diferencia ECF x ECD</translation>
    </message>
    <message>
        <source>ECF Original</source>
        <translation>ECF Original</translation>
    </message>
    <message>
        <source>ECF Retificadora</source>
        <translation>ECF Rectificadora</translation>
    </message>
    <message>
        <source>ECF original com mudança de forma de tributação</source>
        <translation>ECF original con cambio de forma de tributación</translation>
    </message>
    <message>
        <source>Caminho</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Última Data Geração</source>
        <translation>Última Fecha de Generación</translation>
    </message>
    <message>
        <source>Escolher o arquivo (F3)</source>
        <translation>Elegir el archivo (F3)</translation>
    </message>
    <message>
        <source>Gerar</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Inserir Y600</source>
        <translation>Insertar Y600</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Alterar Y600</source>
        <translation>Modificar Y600</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Excluir Y600</source>
        <translation>Eliminar Y600</translation>
    </message>
    <message>
        <source>Data Alteração no Quadro Societário</source>
        <translation>Fecha de Alteración del Cuadro Societario</translation>
    </message>
    <message>
        <source>Data Fim Societário</source>
        <translation>Fecha de Fin Societario</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Lançamentos Contabeis</source>
        <translation>Asientos Contables</translation>
    </message>
    <message>
        <source>Itens do Lançamento</source>
        <translation>Ítems del Asiento</translation>
    </message>
    <message>
        <source>Inserir lançamento extemporâneo</source>
        <translation>Insertar asiento extemporáneo</translation>
    </message>
    <message>
        <source>Excluir lançamento extemporâneo</source>
        <translation>Eliminar asiento extemporáneo</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Sequencia</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Sucursal</translation>
    </message>
    <message>
        <source>Objeto de Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>O. Analítica</source>
        <translation>O. Analítica</translation>
    </message>
    <message>
        <source>Código Analítico</source>
        <translation>Código Analítico</translation>
    </message>
    <message>
        <source>Possui Escrituração Consolidada</source>
        <translation>Posee Escrituración Consolidada</translation>
    </message>
    <message>
        <source>Empresas Consolidadas</source>
        <translation>Empresas Consolidadas</translation>
    </message>
    <message>
        <source>Plano de Contas Consolidado</source>
        <translation>Plan de Cuentas Consolidado</translation>
    </message>
    <message>
        <source>Inserir Empresa Consolidada</source>
        <translation>Insertar Empresa Consolidada</translation>
    </message>
    <message>
        <source>Alterar Empresa Consolidada</source>
        <translation>Modificar Empresa Consolidada</translation>
    </message>
    <message>
        <source>Excluir Empresa Consolidada</source>
        <translation>Eliminar Empresa Consolidada</translation>
    </message>
    <message>
        <source>Alterar Plano de Contas</source>
        <translation>Modificar Plan de Cuentas</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Participação</source>
        <translation>Participación</translation>
    </message>
    <message>
        <source>Eliminado</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Descrição Conta</source>
        <translation>Descripción Cuenta</translation>
    </message>
    <message>
        <source>Mapeamento</source>
        <translation>Mapeo</translation>
    </message>
    <message>
        <source>Crédito</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Débito</source>
        <translation>Débito</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo &quot;%1&quot;: %2.</source>
        <translation>No fue posible leer el archivo &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>closing::TF_ApuracaoContabilEmpresaConsolidada</name>
    <message>
        <source>Detalhes da Empresa Consolidada</source>
        <translation>Detalles de la Empresa Consolidada</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Fecha Inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha Final</translation>
    </message>
    <message>
        <source>Participação</source>
        <translation>Participación</translation>
    </message>
    <message>
        <source>Consolidação</source>
        <translation>Consolidación</translation>
    </message>
    <message>
        <source>Pesquisar Cliente</source>
        <translation>Buscar Cliente</translation>
    </message>
    <message>
        <source>Empresa não encontrada ou não é uma Empresa Matiz!</source>
        <translation>¡Empresa no encontrada o no es una Empresa Matriz!</translation>
    </message>
</context>
<context>
    <name>closing::TF_ApuracaoContabilPlanoContasConsolidado</name>
    <message>
        <source>Detalhes - Plano de Contas Consolidado</source>
        <translation>Detalles - Plan de Cuentas Consolidado</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Empresa Participante</source>
        <translation>Empresa Participante</translation>
    </message>
    <message>
        <source>Contra Partida</source>
        <translation>Contrapartida</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>D/C</source>
        <translation>D/C</translation>
    </message>
    <message>
        <source>Mapeamento de Contas</source>
        <translation>Mapeo de Cuentas</translation>
    </message>
    <message>
        <source>Valores Eliminados</source>
        <translation>Valores Eliminados</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Inserir item</source>
        <translation>Insertar ítem</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Alterar item</source>
        <translation>Modificar ítem</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Excluir item</source>
        <translation>Eliminar ítem</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Gravar item</source>
        <translation>Grabar ítem</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelar item</source>
        <translation>Cancelar ítem</translation>
    </message>
    <message>
        <source>Pesquisar Empresa</source>
        <translation>Buscar Empresa</translation>
    </message>
    <message>
        <source>Pesquisar Conta</source>
        <translation>Buscar Cuenta</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
</context>
<context>
    <name>closing::TF_ApuracaoContabilY600</name>
    <message>
        <source>Detalhe Y600 - Identificação e Remuneração de Sócios; Titulares; Dirigentes e Conselheiros</source>
        <translation>Detalle Y600 - Identificación y Remuneración de Socios; Titulares; Directivos y Consejeros</translation>
    </message>
    <message>
        <source>Data Alteração no Quadro Societário</source>
        <translation>Fecha de Alteración del Cuadro Societario</translation>
    </message>
    <message>
        <source>Data Fim Societário</source>
        <translation>Fecha de Fin Societario</translation>
    </message>
    <message>
        <source>País</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Indicador de Qualificação do Sócio</source>
        <translation>Indicador de Calificación del Socio</translation>
    </message>
    <message>
        <source>CNPJ/CPF</source>
        <translation>CNPJ/CPF</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Qualificação</source>
        <translation>Calificación</translation>
    </message>
    <message>
        <source>Percentual s/ Capital Total</source>
        <translation>Porcentaje s/ Capital Total</translation>
    </message>
    <message>
        <source>Percentual s/ Capital Vontante</source>
        <translation>Porcentaje s/ Capital Votante</translation>
    </message>
    <message>
        <source>CPF Representante Legal</source>
        <translation>CPF del Representante Legal</translation>
    </message>
    <message>
        <source>Qualificação do Representante Legal</source>
        <translation>Calificación del Representante Legal</translation>
    </message>
    <message>
        <source>Remuneração do Trabalho</source>
        <translation>Remuneración del Trabajo</translation>
    </message>
    <message>
        <source>Lucros/Dividendos</source>
        <translation>Utilidades/Dividendos</translation>
    </message>
    <message>
        <source>Juros sobre o Capital Próprio</source>
        <translation>Intereses sobre el Capital Propio</translation>
    </message>
    <message>
        <source>Demais Rendimentos</source>
        <translation>Demás Rendimientos</translation>
    </message>
    <message>
        <source>IR retido na Fonte</source>
        <translation>IR retenido en la Fuente</translation>
    </message>
    <message>
        <source>Fundo de Investimento</source>
        <translation>Fondo de Inversión</translation>
    </message>
    <message>
        <source>Pessoa Física</source>
        <translation>Persona Física</translation>
    </message>
    <message>
        <source>Pessoa Jurídica</source>
        <translation>Persona Jurídica</translation>
    </message>
    <message>
        <source>Pesquisar País</source>
        <translation>Buscar País</translation>
    </message>
    <message>
        <source>Atenção! Para CPF preencha com 11 digitos.</source>
        <translation>¡Atención! Para CPF complete con 11 dígitos.</translation>
    </message>
</context>
<context>
    <name>closing::TF_MotivoLancamentoExtemporaneo</name>
    <message>
        <source>Motivo Lançamento Extemporaneo</source>
        <translation>Motivo Asiento Extemporáneo</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>db</name>
    <message>
        <source>O banco de dados &quot;%1&quot; não existe. Um banco novo é criado por &quot;apuracao init&quot; ou &quot;apuracao demo&quot;.</source>
        <translation>La base de datos &quot;%1&quot; no existe. Una base nueva se crea con &quot;apuracao init&quot; o &quot;apuracao demo&quot;.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados não está disponível.</source>
        <translation>La conexión con la base de datos no está disponible.</translation>
    </message>
    <message>
        <source>A coluna %1 não traz um número: &quot;%2&quot;.</source>
        <translation>La columna %1 no trae un número: &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>db::Dataset</name>
    <message>
        <source>O registro foi alterado ou excluído por outro usuário. Atualize a consulta e tente novamente.</source>
        <translation>El registro fue modificado o eliminado por otro usuario. Actualice la consulta e intente nuevamente.</translation>
    </message>
</context>
<context>
    <name>ecd::GeradorEcd</name>
    <message>
        <source>O encerramento de %1 não tem conta de resultado analítica ativa para o registro I355. Verifique o plano de contas.</source>
        <translation>El cierre de %1 no tiene cuenta de resultado analítica activa para el registro I355. Verifique el plan de cuentas.</translation>
    </message>
    <message>
        <source>Ocorreu um erro tentar gerar o arquivo ECD. Segue abaixo o erro retornado.</source>
        <translation>Ocurrió un error al generar el archivo ECD. A continuación, el error devuelto.</translation>
    </message>
    <message>
        <source>O campo %1 do registro %2 não tem origem no leiaute %3.</source>
        <translation>El campo %1 del registro %2 no tiene origen en el diseño %3.</translation>
    </message>
    <message>
        <source>É necessário selecionar a Natureza do Livro!</source>
        <translation>¡Es necesario seleccionar la Naturaleza del Libro!</translation>
    </message>
    <message>
        <source>Filial (%1) não cadastrada para empresa informada!</source>
        <translation>¡Sucursal (%1) no registrada para la empresa informada!</translation>
    </message>
    <message>
        <source>É necessário informar a Data Inicial!</source>
        <translation>¡Es necesario informar la Fecha Inicial!</translation>
    </message>
    <message>
        <source>É necessário informar a Data Final!</source>
        <translation>¡Es necesario informar la Fecha Final!</translation>
    </message>
    <message>
        <source>A Data Final deverá ser maior que a Data Inicial!</source>
        <translation>¡La Fecha Final deberá ser mayor que la Fecha Inicial!</translation>
    </message>
    <message>
        <source>É necessário preencher o campo Ordem!</source>
        <translation>¡Es necesario rellenar el campo Orden!</translation>
    </message>
    <message>
        <source>É necessário informar o Caminho onde o Arquivo será gerado!</source>
        <translation>¡Es necesario informar la Ruta donde se generará el Archivo!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido.</source>
        <translation>&apos;%1&apos; no es un valor numérico válido.</translation>
    </message>
    <message>
        <source>O número de ordem do livro deve ser um número inteiro maior que zero.</source>
        <translation>El número de orden del libro debe ser un número entero mayor que cero.</translation>
    </message>
    <message>
        <source>Erro ao Substituir totalizadores do arquivo, devido ao tamanho do mesmo. </source>
        <translation>Error al sustituir los totalizadores del archivo, debido a su tamaño. </translation>
    </message>
    <message>
        <source>Substitua manualmente as palavras &quot;%1&quot;  por %2</source>
        <translation>Sustituya manualmente las palabras &quot;%1&quot; por %2</translation>
    </message>
    <message>
        <source>, &quot;%1&quot; por %2</source>
        <translation>, &quot;%1&quot; por %2</translation>
    </message>
    <message>
        <source>no arquivo &quot;%1&quot;. Causa: %2</source>
        <translation>en el archivo &quot;%1&quot;. Causa: %2</translation>
    </message>
    <message>
        <source>Processamento Concluído!</source>
        <translation>¡Procesamiento concluido!</translation>
    </message>
    <message>
        <source>É necessário informar ao menos uma Filial (0 é a Matriz)!</source>
        <translation>¡Es necesario informar al menos una Sucursal (0 es la Matriz)!</translation>
    </message>
    <message>
        <source>É necessário informar o Código SCP para a ECD da SCP!</source>
        <translation>¡Es necesario informar el Código SCP para la ECD de la SCP!</translation>
    </message>
</context>
<context>
    <name>ecd::TF_ExportacaoECD_40</name>
    <message>
        <source>Instituição Responsável Cadastro</source>
        <translation>Institución Responsable del Registro</translation>
    </message>
    <message>
        <source>01 - Banco Central </source>
        <translation>01 - Banco Central </translation>
    </message>
    <message>
        <source>02 - Superintendência de Seguros Privados - Susep</source>
        <translation>02 - Superintendencia de Seguros Privados - Susep</translation>
    </message>
    <message>
        <source>03 - Comissão de Valores Mobiliários - CVM</source>
        <translation>03 - Comisión de Valores Mobiliarios - CVM</translation>
    </message>
    <message>
        <source>04 -Agência Nacional de Transportes Terrestres - ANTT</source>
        <translation>04 -Agencia Nacional de Transportes Terrestres - ANTT</translation>
    </message>
    <message>
        <source>Indicador Descentralização</source>
        <translation>Indicador de Descentralización</translation>
    </message>
    <message>
        <source>Escrituração da Matriz</source>
        <translation>Escrituración de la Matriz</translation>
    </message>
    <message>
        <source>Escrituração da Filial</source>
        <translation>Escrituración de la Filial</translation>
    </message>
    <message>
        <source>Escrituração Contábil Digital Versão 4.0</source>
        <translation>Escrituración Contable Digital Versión 4.0</translation>
    </message>
</context>
<context>
    <name>ecd::TF_ExportacaoECD_90</name>
    <message>
        <source>Gerando arquivo </source>
        <translation>Generando archivo </translation>
    </message>
    <message>
        <source>Escrituração Contábil Digital Versão 9.0 - Nova Versão</source>
        <translation>Escrituración Contable Digital Versión 9.0 - Nueva Versión</translation>
    </message>
    <message>
        <source>&amp;Gerar Arquivo</source>
        <translation>&amp;Generar Archivo</translation>
    </message>
    <message>
        <source>Gerar o arquivo da escrituração</source>
        <translation>Generar el archivo de la escrituración</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Sucursal</translation>
    </message>
    <message>
        <source>Pesquisar filial (F3)</source>
        <translation>Buscar sucursal (F3)</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source> a </source>
        <translation> a </translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Indicador Tipo ECD</source>
        <translation>Indicador Tipo ECD</translation>
    </message>
    <message>
        <source>0 - ECD de empresa não participante de SCP como sócio ostensivo.</source>
        <translation>0 - ECD de empresa no participante de SCP como socio ostensivo.</translation>
    </message>
    <message>
        <source>1 - ECD de empresa participante de SCP como sócio ostensivo.</source>
        <translation>1 - ECD de empresa participante de SCP como socio ostensivo.</translation>
    </message>
    <message>
        <source>2 - ECD da SCP</source>
        <translation>2 - ECD de la SCP</translation>
    </message>
    <message>
        <source>Código SCP</source>
        <translation>Código SCP</translation>
    </message>
    <message>
        <source>Finalidade da Escrituração</source>
        <translation>Finalidad de la Escrituración</translation>
    </message>
    <message>
        <source>0 - Original</source>
        <translation>0 - Original</translation>
    </message>
    <message>
        <source>1 - Substituta</source>
        <translation>1 - Sustituta</translation>
    </message>
    <message>
        <source>Hash da Escrituração Substituída</source>
        <translation>Hash de la Escrituración Sustituida</translation>
    </message>
    <message>
        <source>Natureza do Livro</source>
        <translation>Naturaleza del Libro</translation>
    </message>
    <message>
        <source>Diário Geral</source>
        <translation>Diario General</translation>
    </message>
    <message>
        <source>Razão</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Diário Auxiliar de Bancos</source>
        <translation>Diario Auxiliar de Bancos</translation>
    </message>
    <message>
        <source>Diário Auxiliar de Clientes</source>
        <translation>Diario Auxiliar de Clientes</translation>
    </message>
    <message>
        <source>Diário Auxiliar de Fornecedores</source>
        <translation>Diario Auxiliar de Proveedores</translation>
    </message>
    <message>
        <source>Registro de Entradas</source>
        <translation>Registro de Entradas</translation>
    </message>
    <message>
        <source>Registro de Saídas</source>
        <translation>Registro de Salidas</translation>
    </message>
    <message>
        <source>Registro de Apuração de ICMS</source>
        <translation>Registro de Liquidación del ICMS</translation>
    </message>
    <message>
        <source>Registro de Duplicatas</source>
        <translation>Registro de Duplicatas</translation>
    </message>
    <message>
        <source>Registro de Inventário</source>
        <translation>Registro de Inventario</translation>
    </message>
    <message>
        <source>Diário com Escrituração Resumida</source>
        <translation>Diario con Escrituración Resumida</translation>
    </message>
    <message>
        <source>Livro Balancete Diário</source>
        <translation>Libro Balance de Comprobación Diario</translation>
    </message>
    <message>
        <source>Salvar em</source>
        <translation>Guardar en</translation>
    </message>
    <message>
        <source>Escolher a pasta</source>
        <translation>Elegir la carpeta</translation>
    </message>
    <message>
        <source>Data inválida: %1</source>
        <translation>Fecha inválida: %1</translation>
    </message>
</context>
<context>
    <name>ecf::GeradorEcf</name>
    <message>
        <source>%1 de %2 a %3</source>
        <translation>%1 del %2 al %3</translation>
    </message>
    <message>
        <source>Os valores destes períodos do e-LALUR, do e-LACS ou do L210 não correspondem a nenhum período do arquivo e não foram gravados: %1. Verifique as datas e a forma de apuração da apuração contábil.</source>
        <translation>Los valores de estos períodos del e-LALUR, del e-LACS o del L210 no corresponden a ningún período del archivo y no se grabaron: %1. Verifique las fechas y la forma de apuración del cierre contable.</translation>
    </message>
    <message>
        <source>A apuração contábil %1 não foi encontrada.</source>
        <translation>No se encontró el cierre contable %1.</translation>
    </message>
    <message>
        <source>A apuração contábil %1 não tem o período completo (data inicial e final).</source>
        <translation>El cierre contable %1 no tiene el período completo (fecha inicial y final).</translation>
    </message>
    <message>
        <source>É necessário informar o Caminho! Por favor, verifique!</source>
        <translation>¡Es necesario informar la Ruta! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Apuração Contábil</source>
        <translation>Cierre Contable</translation>
    </message>
    <message>
        <source>O arquivo do SPED ECF foi gerado com sucesso!</source>
        <translation>¡El archivo del SPED ECF se generó con éxito!</translation>
    </message>
    <message>
        <source>Não há gerador de ECF para o leiaute %1.</source>
        <translation>No hay generador de ECF para el diseño %1.</translation>
    </message>
</context>
<context>
    <name>forms</name>
    <message>
        <source>Campo &quot;%1&quot; não encontrado.</source>
        <translation>Campo &quot;%1&quot; no encontrado.</translation>
    </message>
    <message>
        <source>Data Inválida!</source>
        <translation>¡Fecha inválida!</translation>
    </message>
    <message>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Formato válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <source>Operador &quot;%1&quot; desconhecido.</source>
        <translation>Operador &quot;%1&quot; desconocido.</translation>
    </message>
</context>
<context>
    <name>forms::PaginaRelatorio</name>
    <message>
        <source>Não foi possível iniciar a impressão.</source>
        <translation>No se pudo iniciar la impresión.</translation>
    </message>
    <message>
        <source>KELMA</source>
        <translation>KELMA</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
</context>
<context>
    <name>forms::SqlPesquisa</name>
    <message>
        <source>Data Inválida!</source>
        <translation>¡Fecha inválida!</translation>
    </message>
    <message>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Formato válido : DD/MM/AAAA</translation>
    </message>
</context>
<context>
    <name>forms::TF_Consult_Form5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Mostrar detalles del elemento seleccionado</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir os dados da consulta</source>
        <translation>Imprimir los datos de la consulta</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
</context>
<context>
    <name>forms::TF_DetailGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Guardar e insertar un registro</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Guardar y cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea eliminar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Datos modificados. ¿Desea guardar el registro?</translation>
    </message>
</context>
<context>
    <name>forms::TF_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Elimina el registro actual</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de verificación</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>forms::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Detalhes técnicos</source>
        <translation>Detalles técnicos</translation>
    </message>
    <message>
        <source>O banco de dados recusou a operação e ela não foi concluída. Se o erro persistir, copie as informações técnicas (botão direito do mouse sobre esta mensagem) e envie-as ao suporte.</source>
        <translation>La base de datos rechazó la operación y no se completó. Si el error persiste, copie la información técnica (botón derecho del ratón sobre este mensaje) y envíela a soporte.</translation>
    </message>
</context>
<context>
    <name>forms::TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>E/OU</source>
        <translation>Y/O</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>A&amp;gregar</translation>
    </message>
    <message>
        <source>&amp;Remover</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el Criterio de Selección!</translation>
    </message>
</context>
<context>
    <name>forms::TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>forms::TF_Listagem5</name>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>Salvar PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listado </translation>
    </message>
</context>
<context>
    <name>forms::TF_Mensagem</name>
    <message>
        <source>Apuração Contábil</source>
        <translation>Cierre Contable</translation>
    </message>
    <message>
        <source>Aguarde...</source>
        <translation>Espere...</translation>
    </message>
</context>
<context>
    <name>forms::TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>Palavra</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Coluna</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Comienza con</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Termina con</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
</context>
<context>
    <name>forms::TF_Print_Form5</name>
    <message>
        <source>Relatorio</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>Exibir o relatório em vídeo</source>
        <translation>Mostrar el informe en pantalla</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;Envia</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Enviar E-mail</source>
        <translation>Enviar correo electrónico</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Configura</source>
        <translation>&amp;Configurar</translation>
    </message>
    <message>
        <source>Configurar a impressora</source>
        <translation>Configurar la impresora</translation>
    </message>
</context>
<context>
    <name>forms::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Total: </translation>
    </message>
    <message>
        <source>Nenhuma impressora instalada.</source>
        <translation>No hay ninguna impresora instalada.</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>forms::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>lalur</name>
    <message>
        <source>Apuração contábil %1 não encontrada.</source>
        <translation>Cierre contable %1 no encontrado.</translation>
    </message>
    <message>
        <source>Período inválido: &quot;%1&quot; (use 1, 2, 3, 4 ou anual).</source>
        <translation>Período inválido: &quot;%1&quot; (use 1, 2, 3, 4 o anual).</translation>
    </message>
    <message>
        <source>O período %1 não pertence à apuração %2, que é %3.</source>
        <translation>El período %1 no pertenece a la apuración %2, que es %3.</translation>
    </message>
    <message>
        <source>trimestral</source>
        <translation>trimestral</translation>
    </message>
    <message>
        <source>anual</source>
        <translation>anual</translation>
    </message>
    <message>
        <source>O período %1 não pertence à apuração %2.</source>
        <translation>El período %1 no pertenece a la apuración %2.</translation>
    </message>
    <message>
        <source>Operação não permitida! A apuração contábil %1 se encontra fechada.</source>
        <translation>¡Operación no permitida! La apuración contable %1 se encuentra cerrada.</translation>
    </message>
    <message>
        <source>Períodos criados em %1 livro(s) (%2).</source>
        <translation>Períodos creados en %1 libro(s) (%2).</translation>
    </message>
    <message>
        <source>Linhas calculadas da apuração %1 recalculadas.</source>
        <translation>Líneas calculadas de la apuración %1 recalculadas.</translation>
    </message>
</context>
<context>
    <name>lalur::ParteA</name>
    <message>
        <source>Apuração contábil %1 não encontrada.</source>
        <translation>Cierre contable %1 no encontrado.</translation>
    </message>
</context>
<context>
    <name>lalur::RegrasCopia</name>
    <message>
        <source>Apuração não encontrada! Por favor, verifique.</source>
        <translation>¡Cierre no encontrado! Por favor, verifique.</translation>
    </message>
    <message>
        <source>Apuração de Destino esta Fechada! Por favor, verifique.</source>
        <translation>¡El Cierre de Destino está Cerrado! Por favor, verifique.</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>1o Trimestre</source>
        <translation>1er Trimestre</translation>
    </message>
    <message>
        <source>2o Trimestre</source>
        <translation>2o Trimestre</translation>
    </message>
    <message>
        <source>3o Trimestre</source>
        <translation>3er Trimestre</translation>
    </message>
    <message>
        <source>4o Trimestre</source>
        <translation>4o Trimestre</translation>
    </message>
    <message>
        <source>Apuração</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Fecha Inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha Final</translation>
    </message>
    <message>
        <source>Código Empresa</source>
        <translation>Código Empresa</translation>
    </message>
</context>
<context>
    <name>lalur::RegrasIrpjCsll</name>
    <message>
        <source>Por favor, informe o Código Conta!</source>
        <translation>¡Por favor, informe el Código Cuenta!</translation>
    </message>
    <message>
        <source>Por favor, informe a Descrição!</source>
        <translation>¡Por favor, informe la Descripción!</translation>
    </message>
    <message>
        <source>Por favor, informe a Data de Criação!</source>
        <translation>¡Por favor, informe la Fecha de Creación!</translation>
    </message>
    <message>
        <source>Por favor, informe o Código Padrão da Parte B!</source>
        <translation>¡Por favor, informe el Código Estándar de la Parte B!</translation>
    </message>
    <message>
        <source>Por favor, informe o Saldo Inicial!</source>
        <translation>¡Por favor, informe el Saldo Inicial!</translation>
    </message>
    <message>
        <source>Por favor, informe o Tipo!</source>
        <translation>¡Por favor, informe el Tipo!</translation>
    </message>
    <message>
        <source>Código não encontrado, por favor, verifique!</source>
        <translation>Código no encontrado, ¡por favor, verifique!</translation>
    </message>
    <message>
        <source>Para valores que aumentam o lucro real em períodos subsequentes</source>
        <translation>Para valores que aumentan el lucro real en períodos subsiguientes</translation>
    </message>
    <message>
        <source>Para prejuízos ou valores que reduzam o lucro real em períodos subsequentes.</source>
        <translation>Para pérdidas o valores que reduzcan el lucro real en períodos subsiguientes.</translation>
    </message>
    <message>
        <source>%1º Trimestre</source>
        <translation>%1º Trimestre</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Tributo</source>
        <translation>Tributo</translation>
    </message>
    <message>
        <source>Ambos</source>
        <translation>Ambos</translation>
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
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>D/C</source>
        <translation>D/C</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
</context>
<context>
    <name>lalur::RegrasParteB</name>
    <message>
        <source>Código de Conta Inválido</source>
        <translation>Código de Cuenta Inválido</translation>
    </message>
    <message>
        <source>Obrigatório informar o valor!</source>
        <translation>¡Es obligatorio informar el valor!</translation>
    </message>
    <message>
        <source>Obrigatório informar se é crédito ou débito!</source>
        <translation>¡Es obligatorio informar si es crédito o débito!</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Saldo Inicial</source>
        <translation>Saldo Inicial</translation>
    </message>
</context>
<context>
    <name>lalur::TF_Copiar_Parametrizacao</name>
    <message>
        <source>Copiar parametrização do M300 e Registros Filhos</source>
        <translation>Copiar parametrización del M300 y Registros Hijos</translation>
    </message>
    <message>
        <source>Copiar parametrização do M350 e Registros Filhos</source>
        <translation>Copiar parametrización del M350 y Registros Hijos</translation>
    </message>
    <message>
        <source>Copiar parametrização do L210</source>
        <translation>Copiar parametrización del L210</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copiar Parametrização</source>
        <translation>Copiar Parametrización</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Apuração</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Pesquisar a apuração de destino</source>
        <translation>Buscar la apuración de destino</translation>
    </message>
    <message>
        <source>Por favor, informe a apuração de destino!</source>
        <translation>¡Por favor, informe la apuración de destino!</translation>
    </message>
    <message>
        <source>Os períodos de apuração não podem ser iguais! Por favor, verifique.</source>
        <translation>¡Los períodos de apuración no pueden ser iguales! Por favor, verifique.</translation>
    </message>
    <message>
        <source>Já possui valores informados no periodo destino, deseja prosseguir?</source>
        <translation>Ya hay valores informados en el período destino, ¿desea proseguir?</translation>
    </message>
    <message>
        <source>Cópia efetuada com sucesso!</source>
        <translation>¡Copia efectuada con éxito!</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>lalur::TF_Detalhes_ParteB</name>
    <message>
        <source>Detalhes Parte B - LALUR</source>
        <translation>Detalles Parte B - LALUR</translation>
    </message>
    <message>
        <source>Detalhes Parte B - LACS</source>
        <translation>Detalles Parte B - LACS</translation>
    </message>
    <message>
        <source>Código Padrão da Parte B</source>
        <translation>Código Estándar de la Parte B</translation>
    </message>
    <message>
        <source>Saldo Inicial</source>
        <translation>Saldo Inicial</translation>
    </message>
    <message>
        <source>Lançamentos Já Realizados</source>
        <translation>Asientos Ya Realizados</translation>
    </message>
    <message>
        <source>Saldo Disponível</source>
        <translation>Saldo Disponible</translation>
    </message>
    <message>
        <source>Valor do Lançamento na Parte B</source>
        <translation>Valor del Asiento en la Parte B</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Pesquisar a conta da parte B</source>
        <translation>Buscar la cuenta de la parte B</translation>
    </message>
    <message>
        <source>Código de Conta Inválido</source>
        <translation>Código de Cuenta Inválido</translation>
    </message>
</context>
<context>
    <name>lalur::TF_Lalur_DemonstracaoLucro_Detalhes</name>
    <message>
        <source>Detalhes Demonstração do Lucro Real</source>
        <translation>Detalles Demostración del Lucro Real</translation>
    </message>
    <message>
        <source>Detalhes Demonstração da Base de Cálculo da CSLL</source>
        <translation>Detalles Demostración de la Base de Cálculo de la CSLL</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>M305 - Parte B</source>
        <translation>M305 - Parte B</translation>
    </message>
    <message>
        <source>M355 - Parte B</source>
        <translation>M355 - Parte B</translation>
    </message>
    <message>
        <source>M310 - Contas Contábeis</source>
        <translation>M310 - Cuentas Contables</translation>
    </message>
    <message>
        <source>M360 - Contas Contábeis</source>
        <translation>M360 - Cuentas Contables</translation>
    </message>
    <message>
        <source>M312 - Número de Lançamentos</source>
        <translation>M312 - Número de Asientos</translation>
    </message>
    <message>
        <source>M362 - Número de Lançamentos</source>
        <translation>M362 - Número de Asientos</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Inserir lançamento na Parte B</source>
        <translation>Insertar asiento en la Parte B</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Alterar lançamento na Parte B</source>
        <translation>Modificar asiento en la Parte B</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Excluir lançamento na Parte B</source>
        <translation>Excluir asiento en la Parte B</translation>
    </message>
    <message>
        <source>Inserir conta contábil</source>
        <translation>Insertar cuenta contable</translation>
    </message>
    <message>
        <source>Excluir conta contábil</source>
        <translation>Excluir cuenta contable</translation>
    </message>
    <message>
        <source>Excluir lançamento contábil</source>
        <translation>Excluir asiento contable</translation>
    </message>
    <message>
        <source>Conta Parte B</source>
        <translation>Cuenta Parte B</translation>
    </message>
    <message>
        <source>Valor do Lançamento na Parte B</source>
        <translation>Valor del Asiento en la Parte B</translation>
    </message>
    <message>
        <source>D/C</source>
        <translation>D/C</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Saldo Final</source>
        <translation>Saldo Final</translation>
    </message>
    <message>
        <source>Número do Lançamento Contábil</source>
        <translation>Número del Asiento Contable</translation>
    </message>
    <message>
        <source> Documento</source>
        <translation> Documento</translation>
    </message>
    <message>
        <source> Complemento</source>
        <translation> Complemento</translation>
    </message>
    <message>
        <source> Valor</source>
        <translation> Valor</translation>
    </message>
    <message>
        <source>Deseja Excluir o Registro?</source>
        <translation>¿Desea Excluir el Registro?</translation>
    </message>
</context>
<context>
    <name>lalur::TF_Lalur_IdentificacaoConta_Detalhes</name>
    <message>
        <source>Detalhes Identificação da Conta na parte B do e-Lalur e do e-Lacs</source>
        <translation>Detalles Identificación de la Cuenta en la parte B del e-Lalur y del e-Lacs</translation>
    </message>
    <message>
        <source>Código Conta no e-Lalur</source>
        <translation>Código Cuenta en el e-Lalur</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Fecha Creación</translation>
    </message>
    <message>
        <source>Código Padrão da parte B</source>
        <translation>Código Estándar de la parte B</translation>
    </message>
    <message>
        <source>Data Limite para uso do Saldo da Conta</source>
        <translation>Fecha Límite para uso del Saldo de la Cuenta</translation>
    </message>
    <message>
        <source>Saldo Inicial</source>
        <translation>Saldo Inicial</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Tipo Tributo</source>
        <translation>Tipo Tributo</translation>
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
        <translation>Buscar el código estándar de la parte B</translation>
    </message>
</context>
<context>
    <name>modulo</name>
    <message>
        <source>O módulo precisa de uma aplicação gráfica (QApplication).</source>
        <translation>El módulo necesita una aplicación gráfica (QApplication).</translation>
    </message>
    <message>
        <source>O aplicativo não informou a conexão com o banco de dados.</source>
        <translation>La aplicación no informó la conexión con la base de datos.</translation>
    </message>
</context>
<context>
    <name>planilha</name>
    <message>
        <source>Não foi possível criar o arquivo %1.</source>
        <translation>No se pudo crear el archivo %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No se pudo guardar el archivo %1.</translation>
    </message>
    <message>
        <source>O grid tem linhas ou colunas demais para o formato XLS (65.536 linhas e 256 colunas). Exporte em XLSX.</source>
        <translation>La cuadrícula tiene demasiadas filas o columnas para el formato XLS (65.536 filas y 256 columnas). Exporte en XLSX.</translation>
    </message>
</context>
<context>
    <name>planilha::ArquivoDeTrabalho</name>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No se pudo guardar el archivo %1.</translation>
    </message>
</context>
<context>
    <name>provisorio::PesquisaProvisoria</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
</context>
<context>
    <name>sped</name>
    <message>
        <source>O arquivo foi gerado mas não foi guardado na apuração contábil %1: outro usuário estava gravando no banco de dados durante a geração. Gere o arquivo novamente.</source>
        <translation>El archivo fue generado pero no se guardó en la apuración contable %1: otro usuario estaba grabando en la base de datos durante la generación. Genere el archivo nuevamente.</translation>
    </message>
    <message>
        <source>A apuração contábil %1 não pode ser reaberta agora: um arquivo dela está sendo gerado (ou outro usuário está gravando no banco de dados). Tente novamente quando a geração terminar.</source>
        <translation>La apuración contable %1 no puede ser reabierta ahora: uno de sus archivos se está generando (u otro usuario está grabando en la base de datos). Intente nuevamente cuando termine la generación.</translation>
    </message>
    <message>
        <source>A apuração contábil %1 não está fechada (foi reaberta antes de a geração começar): nenhum arquivo foi gerado.</source>
        <translation>La apuración contable %1 no está cerrada (fue reabierta antes de que comenzara la generación): no se generó ningún archivo.</translation>
    </message>
    <message>
        <source>O destino &quot;%1&quot; é uma pasta: informe o nome de um arquivo.</source>
        <translation>El destino &quot;%1&quot; es una carpeta: informe el nombre de un archivo.</translation>
    </message>
    <message>
        <source>O destino &quot;%1&quot; não é um arquivo comum (dispositivo, FIFO ou soquete) e não pode ser substituído.</source>
        <translation>El destino &quot;%1&quot; no es un archivo común (dispositivo, FIFO o socket) y no se puede reemplazar.</translation>
    </message>
    <message>
        <source>O destino &quot;%1&quot; é um arquivo do banco de dados em uso e não pode ser substituído.</source>
        <translation>El destino &quot;%1&quot; es un archivo de la base de datos en uso y no se puede reemplazar.</translation>
    </message>
    <message>
        <source>permissão negada</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>a pasta ou o arquivo não existe</source>
        <translation>la carpeta o el archivo no existe</translation>
    </message>
    <message>
        <source>uma parte do caminho não é uma pasta</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>o caminho indicado é uma pasta</source>
        <translation>la ruta indicada es una carpeta</translation>
    </message>
    <message>
        <source>não há espaço livre no disco</source>
        <translation>no hay espacio libre en el disco</translation>
    </message>
    <message>
        <source>a cota de disco foi excedida</source>
        <translation>se superó la cuota de disco</translation>
    </message>
    <message>
        <source>o disco é somente leitura</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>erro de leitura ou gravação no dispositivo</source>
        <translation>error de lectura o escritura en el dispositivo</translation>
    </message>
    <message>
        <source>o nome do arquivo é longo demais</source>
        <translation>el nombre del archivo es demasiado largo</translation>
    </message>
    <message>
        <source>há arquivos abertos demais</source>
        <translation>hay demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>o arquivo excede o tamanho máximo permitido</source>
        <translation>el archivo supera el tamaño máximo permitido</translation>
    </message>
    <message>
        <source>o arquivo está em uso</source>
        <translation>el archivo está en uso</translation>
    </message>
    <message>
        <source>o arquivo já existe</source>
        <translation>el archivo ya existe</translation>
    </message>
    <message>
        <source>origem e destino estão em discos diferentes</source>
        <translation>origen y destino están en discos diferentes</translation>
    </message>
    <message>
        <source>erro do sistema %1 (%2)</source>
        <translation>error del sistema %1 (%2)</translation>
    </message>
    <message>
        <source>faltam recursos do sistema (espaço em disco ou memória)</source>
        <translation>faltan recursos del sistema (espacio en disco o memoria)</translation>
    </message>
    <message>
        <source>erro de leitura</source>
        <translation>error de lectura</translation>
    </message>
    <message>
        <source>erro de gravação</source>
        <translation>error de escritura</translation>
    </message>
    <message>
        <source>o arquivo não pôde ser aberto</source>
        <translation>no se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>o arquivo não pôde ser renomeado</source>
        <translation>no se pudo renombrar el archivo</translation>
    </message>
    <message>
        <source>o arquivo não pôde ser removido</source>
        <translation>no se pudo eliminar el archivo</translation>
    </message>
    <message>
        <source>o arquivo não pôde ser copiado</source>
        <translation>no se pudo copiar el archivo</translation>
    </message>
    <message>
        <source>falha de entrada ou saída</source>
        <translation>fallo de entrada o salida</translation>
    </message>
    <message>
        <source>O campo %1 do registro %2 tem %3 dígitos (&quot;%4&quot;), mais que os %5 do leiaute.</source>
        <translation>El campo %1 del registro %2 tiene %3 dígitos (&quot;%4&quot;), más que los %5 del diseño.</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo &quot;%1&quot;: %2.</source>
        <translation>No fue posible crear el archivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2.</source>
        <translation>No fue posible escribir el archivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>A apuração contábil %1 não está fechada (foi reaberta durante a geração ou não existe): o arquivo não foi guardado nela. Feche-a e gere o arquivo novamente.</source>
        <translation>El cierre contable %1 no está cerrado (fue reabierto durante la generación o no existe): el archivo no se guardó en él. Ciérrelo y genere el archivo nuevamente.</translation>
    </message>
    <message>
        <source>A codificação Windows-1252 não está disponível nesta instalação.</source>
        <translation>La codificación Windows-1252 no está disponible en esta instalación.</translation>
    </message>
    <message>
        <source>1 caractere sem representação em Windows-1252 foi gravado como &quot;?&quot; no arquivo &quot;%1&quot;.</source>
        <translation>1 carácter sin representación en Windows-1252 se grabó como &quot;?&quot; en el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 caracteres sem representação em Windows-1252 foram gravados como &quot;?&quot; no arquivo &quot;%2&quot;.</source>
        <translation>%1 caracteres sin representación en Windows-1252 se grabaron como &quot;?&quot; en el archivo &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>sped::VerificacaoGerado</name>
    <message>
        <source>falha inesperada ao ler o arquivo.</source>
        <translation>fallo inesperado al leer el archivo.</translation>
    </message>
    <message>
        <source>Verificando o arquivo...</source>
        <translation>Verificando el archivo...</translation>
    </message>
    <message>
        <source>Verificando o arquivo... %1%</source>
        <translation>Verificando el archivo... %1%</translation>
    </message>
</context>
<context>
    <name>suite</name>
    <message>
        <source>O banco de dados %1 não tem o esquema deste sistema; nada foi alterado nele. Para criá-lo use &quot;apuracao init&quot;.</source>
        <translation>La base de datos %1 no tiene el esquema de este sistema; no se modificó nada en ella. Para crearlo use &quot;apuracao init&quot;.</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Exportar dados do grid</source>
        <translation>Exportar datos de la cuadrícula</translation>
    </message>
    <message>
        <source>Arquivo já existe. Deseja substituí-lo?</source>
        <translation>El archivo ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Extensão de arquivo não suportada!</source>
        <translation>¡Extensión de archivo no admitida!</translation>
    </message>
    <message>
        <source>Exportação do grid concluída.</source>
        <translation>Exportación de la cuadrícula concluida.</translation>
    </message>
</context>
<context>
    <name>ui::DataDados</name>
    <message>
        <source>Data inválida: %1</source>
        <translation>Fecha inválida: %1</translation>
    </message>
</context>
<context>
    <name>ui::EditDocumento</name>
    <message>
        <source>Atenção! Para CNPJ preencha com 14 digitos, para CPF preencha com 11 digitos.</source>
        <translation>¡Atención! Para CNPJ complete con 14 dígitos, para CPF complete con 11 dígitos.</translation>
    </message>
</context>
<context>
    <name>ui::GradeDados</name>
    <message>
        <source>&lt;Sem dados para exibir&gt;</source>
        <translation>&lt;No hay datos para mostrar&gt;</translation>
    </message>
    <message>
        <source>Clique no título da coluna para ordenar</source>
        <translation>Haga clic en el título de la columna para ordenar</translation>
    </message>
</context>
<context>
    <name>ui::Interacao</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>... e mais %1 problemas não listados (apuracao verifica &quot;%2&quot; lista todos).</source>
        <translation>... y %1 problemas más no listados (apuracao verifica &quot;%2&quot; los lista todos).</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2.</source>
        <translation>No fue posible grabar el archivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Verificação do arquivo: %1</source>
        <translation>Verificación del archivo: %1</translation>
    </message>
    <message>
        <source>O arquivo não pôde ser verificado: %1</source>
        <translation>No fue posible verificar el archivo: %1</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; foi gerado, mas a verificação encontrou problemas que o validador do SPED pode rejeitar.<byte value="xd"/>%2</source>
        <translation>El archivo &quot;%1&quot; fue generado, pero la verificación encontró problemas que el validador del SPED puede rechazar.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Salvar a lista de problemas</source>
        <translation>Guardar la lista de problemas</translation>
    </message>
    <message>
        <source>Arquivo Texto (*.txt *.TXT);;Todos (*)</source>
        <translation>Archivo de Texto (*.txt *.TXT);;Todos (*)</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; já existe. Deseja substituí-lo?</source>
        <translation>El archivo &quot;%1&quot; ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>&amp;Salvar lista...</source>
        <translation>&amp;Guardar lista...</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>ui::NumeroDados</name>
    <message>
        <source>Valor numérico inválido: %1</source>
        <translation>Valor numérico inválido: %1</translation>
    </message>
</context>
</TS>
