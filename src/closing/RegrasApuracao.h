#pragma once

#include "platform/db/Erro.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Dataset;
}

namespace closing {

// A rule refused the operation. `caixa` tells how a screen shows it: in the
// error box captioned "Apuração Contábil", in an information box, or through
// the module's error dialog.
class RecusaApuracao : public db::Erro {
public:
    enum class Caixa { Apuracao, Informacao, Dialogo };
    RecusaApuracao(const QString& mensagem, Caixa caixa) : db::Erro(mensagem), caixa_(caixa) {}
    Caixa caixa() const { return caixa_; }

private:
    Caixa caixa_;
};

// What the save rules take from the screen that edits the closing. The command
// line leaves the signatories' flags and the chosen qualification rows unset:
// the stored values stand.
struct ContextoGravacao {
    std::optional<bool> respLegalContador;
    std::optional<bool> respLegalProcurador;
    // CODIGO of the qualification row chosen for each signatory (null when none).
    QVariant qualifContador, qualifProcurador, qualifRespTermo;
    QString versaoEcd;
    // Called before the first four closed-closing refusals (the focus of the monthly estimate).
    std::function<void()> focaEstimativaMensal;
    // A message shown without stopping the save.
    std::function<void(const QString&)> avisa;
};

// The CSLL-rate question of a start year.
struct PerguntaCsll {
    QString rotulo;
    QStringList itens;
    QStringList valores;
    int colunas = 0;
    int largura = 0;
    QString padrao; // the value a changed start date stores
};

// The masks of the signatories' documents (KELMA.CONFIG_KELMA); empty without a configuration row.
struct MascarasDocumento {
    QString cnpj;
    QString cpf;
};

// The branches of a company with their formatted documents; `quantidade` is the
// number of branches the list came from (no list when the company has none).
struct FiliaisEmpresa {
    QStringList documentos;
    double quantidade = 0;
};

// A ledger whose periods follow the closing's form of computation (annual or quarterly).
struct LivroPeriodico {
    QString nome;
    QString tabela;
    void (*apaga)(qint64 idApuracao, const QDate& inicio);
};

// The rules of a closing record (KELMA_FIS.APURACAO_CONTABIL) that do not depend
// on a screen: its query, its defaults, its save and delete rules, and the move
// between open and closed. The register, the detail form and the command line
// all run them.
class RegrasApuracao {
    // The texts of these rules are translated under the class's own name.
    Q_DECLARE_TR_FUNCTIONS(closing::RegrasApuracao)

public:
    // Sets the select, field types and update statements of a closing list.
    static void preparaMainTable(db::Dataset& ds);
    // Only the closing `id` (for the command line).
    static void preparaUmaApuracao(db::Dataset& ds, qint64 id);

    // Defaults of a new closing of the company, with the recurring answers copied
    // from its latest closing by start date; returns that closing's key (0 when none).
    static double aplicaPadroes(db::Dataset& ds, double codigoEmpresa);

    // The save rules, in their order; a refusal leaves the row as the user had it.
    static void antesDeGravar(db::Dataset& ds, const ContextoGravacao& contexto);
    // A closed closing cannot be deleted.
    static void antesDeExcluir(const db::Dataset& ds);

    // The end of the period that starts on `inicio`; `avisa` is called when the
    // special-situation date comes before the start.
    static QDate dataFinal(const QDate& inicio, int situacaoEspecial, const QDate& dataSituacao,
                           const std::function<void(const QString&)>& avisa = {});

    // State queries on committed data.
    static bool ApuracaoFechada(qint64 idApuracao);
    static bool ExisteApuracaoAnterior(double codigoEmpresa, const QDate& dataInicial, qint64 idApuracao);
    static bool ExisteApuracaoPosterior(double codigoEmpresa, const QDate& dataFinal, qint64 idApuracao);

    // "Fechar"/"Reabrir" of the edited row: `grava` is the framework's save (the
    // save rules run inside it). `rotuloPJHab` is the question's caption for the
    // programme rule's message. Returns whether the closing ends closed.
    static bool alternaFechamento(db::Dataset& ds, const std::function<void()>& grava, const QString& rotuloPJHab);
    // The programme rule's message for that caption.
    static QString mensagemProgramas(const QString& rotuloPJHab);
    // The caption of the programme question, as the screen shows it.
    static QString rotuloPJHab();
    static QString rotuloPJHab2();

    // The CSLL question: `doRegistro` is the register's table (2019 already in the first row).
    static PerguntaCsll perguntaCsll(int ano, bool doRegistro);

    // The seventeen programme flags in their order.
    static const QStringList& flagsProgramas();
    // The columns a new closing copies from the latest one, in their order.
    static const QStringList& camposCopiados();

    // Closes or reopens the closing `id` outside any screen (same rules as the form).
    static bool fechaPorId(qint64 id, bool fechar, const std::function<void(const QString&)>& avisa);

    static QString titulo();

    // The register: the document masks, the companies the user may choose (no
    // branch of another company) by name, and the company it opens on for the
    // session's company (its head office when the session's is a branch).
    static MascarasDocumento mascarasDocumento();
    static void preparaEmpresas(db::Dataset& Q_Empresa);
    static std::optional<double> empresaDoRegistro(double empresaAtual);

    // The layouts the database gives a closing that starts on `inicio`; empty when none.
    static QString versaoEcd(const QDate& inicio);
    static QString versaoEcf(const QDate& inicio, qint64 situacaoEspecial);

    // The company's branches, by document.
    static FiliaisEmpresa filiais(double codigoEmpresa);

    // LALUR, LACS and L210, in that order, and whether the closing has periods in one.
    static const std::vector<LivroPeriodico>& livrosPeriodicos();
    static bool possuiPeriodos(const LivroPeriodico& livro, qint64 idApuracao);

    // The substitution term (an RTF file) stored in the closing, or taken away.
    static void anexaTermo(qint64 idApuracao, const QByteArray& conteudo, const QString& nomeArquivo);
    static void removeTermo(qint64 idApuracao);
};

} // namespace closing
