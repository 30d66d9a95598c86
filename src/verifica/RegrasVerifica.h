#pragma once

#include "verifica/Cadastros.h"
#include "verifica/ContaDoPlano.h"
#include "verifica/RegistroLido.h"
#include "verifica/RegrasConglomerado.h"
#include "verifica/TabelaDeNomes.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <array>
#include <cstring>
#include <functional>
#include <unordered_set>
#include <vector>

namespace verifica {

// What the rules across records keep while the file streams by: the file's own
// facts (0000, I010), the sets they look names up in (the chart, cost centres,
// standard histories, participants) and the open groups (the entry being added
// up, the balance sheet of the current J005). Nothing per item of the journal.
struct EstadoRegras {
    QString arquivo;                          // "ECD" or "ECF"
    QDate inicio, fim;                        // 0000.DT_INI, DT_FIN
    QByteArray cnpj, nome, formaEscrituracao; // 0000.CNPJ, 0000.NOME, I010.IND_ESC

    using Conta = ContaDoPlano;
    TabelaDeNomes<Conta> contas;              // I050 (ECD) or J050 (ECF)
    // Names declared once and looked up by later records; the last name found is kept, since
    // the items of a journal name the same history or cost centre line after line.
    class Nomes {
    public:
        bool contem(const QByteArray& v)
        {
            if (v.size() == ultimo_.size() && !ultimo_.isNull() && std::memcmp(v.constData(), ultimo_.constData(), std::size_t(v.size())) == 0)
                return true;
            if (!conjunto_.contem(v)) return false;
            ultimo_.resize(v.size());  // the room of the last one is reused: no allocation per line
            std::memcpy(ultimo_.data(), v.constData(), std::size_t(v.size()));
            return true;
        }
        // True when the name was not there yet.
        bool insere(const QByteArray& v) { return conjunto_.insere(v, true); }

    private:
        TabelaDeNomes<bool> conjunto_;
        QByteArray ultimo_;
    };
    Nomes centrosDeCusto, historicos, participantes, cnpjsDescentralizados;
    std::vector<std::pair<quint64, qint64>> lancamentos;  // a 64-bit digest of each I200.NUM_LCTO, its line

    struct Total {                            // a value the end of the file confirms
        qint64 linha = 0;
        QByteArray registro, campo;
        qint64 valor = -1;
        const char* regra = nullptr;
    };
    std::vector<Total> totaisDoArquivo;       // I030 and J900 QTD_LIN
    QByteArray numOrdI030;

    QDate fimI150Anterior;
    struct Periodo {                          // the open I150 and its I155
        qint64 linha = 0;
        qint64 debitos = 0, creditos = 0;
        bool aberto = false;
    } periodo;
    struct Lancamento {                       // the open I200 and its I250
        qint64 linha = 0;
        QByteArray numero;
        qint64 valor = 0, debitos = 0, creditos = 0;
        bool aberto = false;
        bool extemporaneo = false;            // IND_LCTO "X"
    } lancamento;
    struct Balanco {                          // the J100 of the open J005
        qint64 linha = 0;
        qint64 ativoInicial = 0, passivoInicial = 0, ativoFinal = 0, passivoFinal = 0;
        bool aberto = false;
    } balanco;
    QSet<QByteArray> aglutinacoes;            // J100 codes of the open J005
    struct Totalizador {                      // a J100/J150 line that totals the lines under it
        qint64 linha = 0;
        qint64 inicial = 0, final_ = 0;
        bool comInicial = false;              // J100: the opening amount is totalled too
    };
    struct Soma {
        qint64 inicial = 0, final_ = 0;
    };
    // By record and code ("J100|1.01") in the open J005: the totalling lines and the sums of the
    // lines naming each code as theirs above.
    QHash<QByteArray, Totalizador> totalizadores;
    QHash<QByteArray, Soma> somasPorSuperior;

    // The e-LALUR (M300) and e-LACS (M350) lines of the open M030, kept only when the file's
    // table of lines is the one whose computed lines lalur::FormulasParteA knows.
    bool tabelaPropria = true;                // the layout's own table, not one derived from a newer
    bool formulasDaParteA = false;
    struct LinhaDoLivro {
        qint64 linha = 0;
        QByteArray codigo;
        double numero = 0;
        qint64 valor = 0;
    };
    std::vector<LinhaDoLivro> linhasLalur, linhasLacs;

    // The suite's registries (apuracao verifica --db); null: the rules that need them are not checked.
    Cadastros* cadastros = nullptr;
    mutable TabelaDeNomes<char> municipios, referenciais;  // the registries' answers, by code

    // What the manual's rules of single records compare across them.
    QByteArray naturezaDoLivro;               // I030.NAT_LIVR
    qint64 registros0020 = 0;
    bool escrituracaoDeFilial = false;        // a 0020 with IND_DEC "1"
    struct ContaAtual {                       // the I050 its I051, I052 and I053 follow
        QByteArray codigo;
        bool analitica = true;
        int natureza = 0;
        QHash<QByteArray, QByteArray> aglutinacoes;  // its I052: COD_AGL -> the first COD_CCUS given with it
        QByteArray identificacao;             // COD_IDT of its first I053
        int subcontasDeAjuste = 0;            // its I053 of nature 90 to 93
    } contaAtual;
    // Each aggregation code of I052 (on an analytic account) with the natures of its accounts,
    // one bit per COD_NAT: the statements' lines are checked against them.
    QHash<QByteArray, int> naturezasDaAglutinacao;
    QHash<QByteArray, QByteArray> contaDaSubconta;  // I053.COD_CNT_CORR -> the account it correlates to
    QSet<QByteArray> contasComSubcontas;      // I050 accounts with I053
    QByteArray planoReferencial;              // 0000.COD_PLAN_REF
    qint64 linha0000 = 0;
    bool comI051 = false;
    QDate inicioI150;                         // DT_INI of the open I150
    QSet<QByteArray> camposAdicionais;        // I020 REG_COD|NUM_AD
    struct Referencia {                       // a code looked up when the file ends (I100 follows I051)
        qint64 linha = 0;
        QByteArray registro, campo, valor;
        const char* regra = nullptr;
    };
    std::vector<Referencia> centrosAConferir;
    std::vector<Referencia> subcontasAConferir;     // I053.COD_CNT_CORR, looked up in the chart at the end
    std::vector<Referencia> contasResumidas;        // I015.COD_CTA_RES (forms R and B), looked up in the chart at the end
    QSet<int> mesesI150;                      // year * 12 + month
    QSet<QDate> datasI300, datasI350;
    QDate exercicioSocial;                    // I030.DT_EX_SOCIAL
    qint64 linhaI030 = 0, primeiroI350 = 0;
    bool lancamentoDeEncerramento = false;    // an I200 with IND_LCTO "E"
    bool tipoDeLancamento = false;            // the layout's I200 has IND_LCTO
    QSet<QByteArray> contasDoGrupo;           // COD_CTA|COD_CCUS of the open I150, I300 or I350
    struct LinhaAglutinada {
        bool totalizadora = false;
        int nivel = 0;
    };
    struct Demonstracoes {                    // the J100 and J150 of the open J005
        qint64 linha = 0;
        QHash<QByteArray, LinhaAglutinada> linhas;  // "J100|code"
        QSet<QByteArray> ordens;              // J150.NU_ORDEM
        int linhasJ100 = 0, niveis1Ativo = 0, niveis1Passivo = 0, detalhesJ100 = 0;
        int linhasJ150 = 0, niveis1J150 = 0;
        qint64 ativoInicial = 0, passivoInicial = 0, ativoFinal = 0, passivoFinal = 0;  // detail lines
        bool comIndicador = false;            // the layout totals and links its lines (7.00 on)
        bool aberto = false;
        QByteArray identificacao;             // J005.ID_DEM
        QDate inicio, fim;                    // J005.DT_INI, DT_FIN
        bool doArquivo = false;               // both inside the file's period (0000)
        int linhasJ210 = 0;
        QByteArray tipoJ210;                  // IND_TIP of its first J210
        struct Mutacao {                      // the open J210 and its J215
            qint64 linha = 0;
            qint64 inicial = 0, final_ = 0, fatos = 0;
            bool aberto = false;
        } mutacao;
    } demonstracoes;
    QSet<QByteArray> signatarios;             // J930 IDENT_CPF_CNPJ|COD_ASSIN
    QSet<QByteArray> signatariosDoTermo;      // J932 IDENT_CPF_CNPJ_T|COD_ASSIN_T
    qint64 linhaJ932 = 0;
    bool contadorDoTermo = false;             // a J932 of the accountant of the term (910)
    // A statement line (J100, J150, J210) that refers to explanatory notes, and whether a J800
    // carries such notes.
    qint64 linhaComNota = 0;
    QByteArray registroComNota;
    bool documentoDeNotas = false;
    bool demonstracoesDoEncerramento = false; // a J005 ending on I030.DT_EX_SOCIAL with J100 and J150
    EstadoConglomerado conglomerado;
    qint64 linhaJ930 = 0;
    int contadores = 0, outrosSignatarios = 0, responsaveisLegais = 0;
    bool comResponsavelLegal = false;         // the layout has IND_RESP_LEGAL

    QByteArray tipoEcf;                       // ECF 0000.TIP_ECF
    QByteArray indicadorNire;                 // 0000.IND_NIRE
    struct CampoAuxiliar {                    // an I510: a column of the auxiliary ledger's I550 and I555
        QByteArray nome, tipo;
        int decimais = 0;
    };
    std::vector<CampoAuxiliar> camposAuxiliares;
    struct ContaEcf {                         // the open J050 and its J051
        qint64 linha = 0;
        QByteArray codigo;
        bool analitica = false;
        int mapeamentos = 0;
    } contaEcf;
    QHash<QByteArray, QSet<QByteArray>> referenciaisDaConta;  // ECF J050.COD_CTA -> its J051.COD_CTA_REF
    struct Mapeamento {                       // the open K155 or K355 and the sums of its K156 or K356
        qint64 linha = 0;
        QByteArray registro, conta;
        qint64 inicial = 0, debitos = 0, creditos = 0, final_ = 0;
        qint64 somaInicial = 0, somaDebitos = 0, somaCreditos = 0, somaFinal = 0;
        int filhos = 0;
        bool aberto = false;
    } mapeamento;
    qint64 linhaQuantidadeScp = 0, quantidadeScp = -1, registros0035 = 0;  // ECF 0020.IND_QTE_SCP and its 0035
    qint64 registros = 0;                     // records read so far
    qint64 bytes = 0;                         // the file's size as read so far
    std::vector<qint64> porIndice;            // records per type of the layout (TipoRegistro::indice)
    std::vector<QByteArray> nomesPorIndice;
    QHash<QByteArray, qint64> porTipoDesconhecido;  // records of types the layout does not know
    std::array<qint64, 256> porBloco{};       // records per block (0000 in block 0, 9999 in block 9)
    struct Declarado {                        // a count a record of the file states
        qint64 linha = 0;
        qint64 valor = 0;
        QByteArray regra;
    };
    QHash<QByteArray, Declarado> declarados9900, indicadoresDeDados;  // by REG_BLC; X001 by block
    Declarado quantidadeBloco9;               // 9990, settled at the end (9999 counts in block 9)
    bool viu9999 = false;
    // Reports a fault: the line, the record, the field, the text and the manual's rule name.
    std::function<void(qint64, const QByteArray&, const QByteArray&, const QString&, const char*)> erro;
    void falha(const RegistroLido& r, const char* campo, const QString& texto, const char* regra = nullptr) const
    {
        erro(r.linha, r.reg(), QByteArray(campo), texto, regra);
    }
};

// A rule across records: the records it reads (none: every record), what it does
// with each and what it settles when the file ends.
struct Regra {
    const char* nome;       // the manual's rule name, or null for a layout fact without one
    const char* arquivo;    // "ECD", "ECF", or null for both
    std::vector<const char*> registros;
    void (*aoLer)(EstadoRegras&, const RegistroLido&);
    void (*aoFim)(EstadoRegras&);
};

// A rule on one field's value, applied to every field whose table names it.
struct RegraDeCampo {
    const char* nome;
    bool (*valido)(const EstadoRegras&, const CampoTabela&, const QByteArray& valor);
    const char* texto;      // what is wrong, untranslated (context "Verificador")
};

// The rule table: every rule the checker applies, in one place.
const std::vector<Regra>& regrasEntreRegistros();
const std::vector<RegraDeCampo>& regrasDeCampo();

// The rules checked only against the suite's registries (--db).
const std::vector<const char*>& regrasComCadastro();

// The manual's rule names, each with "verificada", "verificada com --db..." or "não verificada: <why>".
QStringList situacaoDasRegras();

// An amount of the file in hundredths ("1234,5" → 123450); false when it is not one.
bool centavos(const QByteArray& valor, qint64& resultado);
// A field of blanks is an empty one to the authority's program (its rule for required fields
// names "vazio" and "espaço" alike).
// Inline: it is asked of most fields of every line.
inline bool vazio(const QByteArray& valor)
{
    for (const char c : valor)
        if (c != ' ') return false;
    return true;
}
QDate dataDoArquivo(const QByteArray& valor);
bool cnpjValido(const QByteArray& digitos);
bool cpfValido(const QByteArray& digitos);

} // namespace verifica
