// The e-LALUR, e-LACS and L210 ledgers of a closing and their code tables.
// Children go with their parent row, so deleting a closing's periods removes
// its accounts, journal links and Part B postings.
#include "platform/suite/Ddl.h"
#include "platform/suite/Tabelas.h"

namespace suite {

namespace {

// Creates the five tables of one ledger, parents before children: line types, period lines,
// accounts per line, journal links per account and Part B postings per line. The suffix is spliced
// into table, column and index names, so both ledgers keep the same shape and a column added here
// reaches both.
void criaLedger(const QString& l)  // "LALUR" or "LACS"
{
    const QString tipo = QStringLiteral("KELMA_FIS.TIPO_LANCAMENTO_") + l;
    const QString ap = QStringLiteral("KELMA_FIS.APURACAO_") + l;
    // For "LALUR" these become ID_APURACAO_LALUR, ID_TIPO_LANCAMENTO_LALUR and
    // ID_APURACAO_LALUR_CONTAS. Each names a primary key and, unchanged, the foreign key column
    // that points to it.
    const QByteArray id = ("ID_APURACAO_" + l).toLatin1();
    const QByteArray idTipo = ("ID_TIPO_LANCAMENTO_" + l).toLatin1();
    const QByteArray idContas = ("ID_APURACAO_" + l + "_CONTAS").toLatin1();
    // The column naming the Part B account differs between the two ledgers.
    const QByteArray idParteB = (l == QStringLiteral("LALUR") ? "ID_APURACAO_LALUR_C_PARTEB"
                                                               : "ID_APURACAO_LACS_CONTAS_PARTEB");
    // Hands out a pointer into the array it is given, valid only while that array lives
    // unmodified. That is why the composed column texts below are named constants and not built
    // inside the helper.
    const auto linha = [](const QByteArray& s) { return s.constData(); };

    const QByteArray c1 = idTipo + " {INT} NOT NULL PRIMARY KEY";
    ddl::tabela(tipo, {linha(c1), "CODIGO_LANCAMENTO VARCHAR(20) NOT NULL", "DESCRICAO_LANCAMENTO VARCHAR(1000)",
                       "TIPO VARCHAR(3) NOT NULL", "TIPO_LANCAMENTO VARCHAR(1)"});

    const QByteArray a1 = id + " {INT} NOT NULL PRIMARY KEY";
    // No cascade on this key: a line type cannot be deleted while a period line still uses it.
    const QByteArray a2 = idTipo + " {INT} NOT NULL REFERENCES " + tipo.toLatin1() + " (" + idTipo + ")";
    ddl::tabela(ap, {linha(a1),
                     "ID_APURACAO_CONTABIL {INT} NOT NULL REFERENCES KELMA_FIS.APURACAO_CONTABIL (ID_APURACAO_CONTABIL)"
                     " ON DELETE CASCADE",
                     "DATA_INICIAL {DATE} NOT NULL", "DATA_FINAL {DATE} NOT NULL", linha(a2), "VALOR {MONEY}",
                     "HISTORICO VARCHAR(4000)"});
    // Serves the search for the lines of one closing and period; the closing comes first, so it
    // also serves a search by closing alone.
    ddl::indice(QStringLiteral("APURACAO_%1_PERIODO").arg(l), ap,
                QStringLiteral("ID_APURACAO_CONTABIL, DATA_INICIAL, DATA_FINAL"));

    const QByteArray k1 = idContas + " {INT} NOT NULL PRIMARY KEY";
    // Used twice, for the accounts and for the Part B postings: both hang directly on the period
    // line and disappear with it.
    const QByteArray k2 = id + " {INT} NOT NULL REFERENCES " + ap.toLatin1() + " (" + id + ") ON DELETE CASCADE";
    ddl::tabela(ap + QStringLiteral("_CONTAS"),
                {linha(k1), linha(k2),
                 "CODIGO_CONTA_CONTABIL {INT} NOT NULL REFERENCES KELMA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL)",
                 "VALOR {MONEY}", "TIPO VARCHAR(1) CHECK (TIPO IN ('D', 'C'))"});
    // Gives the cascade from a deleted line a quick way to its accounts; the indexes on the two
    // tables below do the same for theirs.
    ddl::indice(QStringLiteral("APURACAO_%1_CONTAS_LINHA").arg(l), ap + QStringLiteral("_CONTAS"), QString::fromLatin1(id));

    const QByteArray n1 = "ID_APURACAO_" + l.toLatin1() + "_LANCAMENTOS {INT} NOT NULL PRIMARY KEY";
    // Points to the account row, not to the period line, so removing a line reaches the journal
    // links in two steps: line to account, account to link.
    const QByteArray n2 = idContas + " {INT} NOT NULL REFERENCES " + ap.toLatin1() + "_CONTAS (" + idContas +
                          ") ON DELETE CASCADE";
    // The entry number is a plain integer without a foreign key, so the database does not check
    // that the journal entry exists.
    ddl::tabela(ap + QStringLiteral("_LANCAMENTOS"), {linha(n1), linha(n2), "NUMERO_LANCAMENTO {INT} NOT NULL"});
    ddl::indice(QStringLiteral("APURACAO_%1_LANCAMENTOS_CONTA").arg(l), ap + QStringLiteral("_LANCAMENTOS"),
                QString::fromLatin1(idContas));

    const QByteArray p1 = "ID_APURACAO_" + l.toLatin1() + "_LANC_PARTEB {INT} NOT NULL PRIMARY KEY";
    // Both ledgers post to the same Part B accounts table, whatever the suffix. Without a cascade
    // here, an account that still has postings cannot be deleted on its own.
    const QByteArray p2 = idParteB + " {INT} NOT NULL REFERENCES KELMA_FIS.APURACAO_LALUR_CONTAS_PARTEB"
                                     " (ID_LALUR_CONTAS_PARTEB)";
    ddl::tabela(ap + QStringLiteral("_LANC_PARTEB"),
                {linha(p1), linha(k2), linha(p2), "VALOR {MONEY}", "TIPO VARCHAR(1) CHECK (TIPO IN ('D', 'C'))"});
    ddl::indice(QStringLiteral("APURACAO_%1_LANC_PARTEB_LINHA").arg(l), ap + QStringLiteral("_LANC_PARTEB"),
                QString::fromLatin1(id));
}

} // namespace

// The order follows the references: the code table before the Part B accounts that cite it, and
// those accounts before the two ledgers that post to them. The closings and the chart of accounts
// must have been created earlier.
void criaTabelasLalur()
{
    ddl::tabela(QStringLiteral("KELMA_FIS.APURACAO_LALUR_TABELA_RFB"), {
        "ID_APURACAO_LALUR_TABELA_RFB {INT} NOT NULL PRIMARY KEY",
        "CODIGO_TABELA_RFB VARCHAR(20) NOT NULL",
        "DESCRICAO VARCHAR(1000)",
        "TRIBUTO VARCHAR(1)",
        "DATA_INICIO_VIGENCIA {DATE}",
        "DATA_FIM_VIGENCIA {DATE}"});
    // One table for the Part B accounts of both ledgers, with TIPO_TRIBUTO to tell them apart.
    // Accounts belong to a single closing and go with it; the link to the code table may be null.
    ddl::tabela(QStringLiteral("KELMA_FIS.APURACAO_LALUR_CONTAS_PARTEB"), {
        "ID_LALUR_CONTAS_PARTEB {INT} NOT NULL PRIMARY KEY",
        "ID_APURACAO_CONTABIL {INT} NOT NULL REFERENCES KELMA_FIS.APURACAO_CONTABIL (ID_APURACAO_CONTABIL)"
        " ON DELETE CASCADE",
        "CODIGO_CONTA VARCHAR(60)",
        "DESCRICAO VARCHAR(1000)",
        "DATA_CRIACAO {DATE}",
        "ID_APURACAO_LALUR_TABELA_RFB {INT} REFERENCES KELMA_FIS.APURACAO_LALUR_TABELA_RFB (ID_APURACAO_LALUR_TABELA_RFB)",
        "DATA_LIMITE {DATE}",
        "SALDO_INICIAL {MONEY}",
        "TIPO VARCHAR(1) CHECK (TIPO IN ('D', 'C'))",
        "CNPJ VARCHAR(20)",
        "TIPO_TRIBUTO VARCHAR(1)"});
    ddl::indice(QStringLiteral("APURACAO_LALUR_PARTEB_AP"), QStringLiteral("KELMA_FIS.APURACAO_LALUR_CONTAS_PARTEB"),
                QStringLiteral("ID_APURACAO_CONTABIL, TIPO_TRIBUTO"));
    criaLedger(QStringLiteral("LALUR"));
    criaLedger(QStringLiteral("LACS"));

    // L210 is written out here because it does not fit criaLedger: its lines have a type and a
    // value but no accounts, journal links or Part B postings.
    ddl::tabela(QStringLiteral("KELMA_FIS.TIPO_LANCAMENTO_L210"), {
        "ID_TIPO_LANCAMENTO_L210 {INT} NOT NULL PRIMARY KEY",
        "CODIGO_LANCAMENTO VARCHAR(20) NOT NULL",
        "DESCRICAO_LANCAMENTO VARCHAR(1000)",
        "TIPO VARCHAR(3) NOT NULL"});
    ddl::tabela(QStringLiteral("KELMA_FIS.APURACAO_L210"), {
        "ID_APURACAO_L210 {INT} NOT NULL PRIMARY KEY",
        "ID_APURACAO_CONTABIL {INT} NOT NULL REFERENCES KELMA_FIS.APURACAO_CONTABIL (ID_APURACAO_CONTABIL)"
        " ON DELETE CASCADE",
        "DATA_INICIAL {DATE} NOT NULL",
        "DATA_FINAL {DATE} NOT NULL",
        "ID_TIPO_LANCAMENTO_L210 {INT} NOT NULL REFERENCES KELMA_FIS.TIPO_LANCAMENTO_L210 (ID_TIPO_LANCAMENTO_L210)",
        "VALOR {MONEY}"});
    ddl::indice(QStringLiteral("APURACAO_L210_PERIODO"), QStringLiteral("KELMA_FIS.APURACAO_L210"),
                QStringLiteral("ID_APURACAO_CONTABIL, DATA_INICIAL, DATA_FINAL"));
}

// ProximaSequencia raises for a name it does not find, so a table whose keys are drawn from a new
// sequence needs its entry in this list first.
void criaSequencias()
{
    for (const char* nome : {"SQ_APURACAO_CONTABIL", "SQ_APURACAO_CONTABIL_SOCIOS", "SQ_ECD_EMPRESA_CONSOLIDADA",
                             "SQ_ECD_CONTA_CONSOLIDADA", "SQ_ECD_VALOR_ELIMINADO", "SQ_LANCAMENTO_EXTEMPORANEO",
                             "SQ_APURACAO_LALUR_CONTAS", "SQ_APURACAO_LACS_CONTAS", "SQ_APURACAO_LALUR_LANCAMENTOS",
                             "SQ_APURACAO_LACS_LANCAMENTOS", "SQ_APURACAO_LALUR_LANC_PARTEB",
                             "SQ_APURACAO_LACS_LANC_PARTEB",
                             // keys of the period rows, made by the period procedures
                             "SQ_APURACAO_LALUR", "SQ_APURACAO_LACS", "SQ_APURACAO_L210"})
        ddl::sequencia(QStringLiteral("KELMA_FIS.") + QString::fromLatin1(nome));
}

} // namespace suite
