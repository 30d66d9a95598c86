/*
 * Runs the checks, generation and export of the two SPED files of one closing, with every value it
 * stores going through the dataset row of that closing. geraEcd and geraEcf follow one path:
 * refuse with a message when a condition fails, pick the generator by its layout text, run it with
 * a callback that stores the written file, then record the generation and save the row. exporta
 * works the other way, reading the kept bytes from the database and handing them to escreve. The
 * screen is reached through the functions in Tela and through ui::interacao, and a row left in
 * edit mode is the normal state after a run.
 */
#include "closing/GeracaoArquivos.h"

#include "closing/RegrasApuracao.h"
#include "ecd/ArquivoEcd.h"
#include "ecd/RegistroEcd.h"
#include "ecf/ExportacaoECF.h"
#include "platform/db/Dataset.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/suite/RotinasBanco.h"
#include "platform/ui/CamposDados.h"
#include "platform/ui/Interacao.h"
#include "sped/ErroSistema.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QSaveFile>
#include <QToolButton>
#include <utility>

namespace closing {

namespace {

// An ECF run seen from the closing detail: its progress window and its message
// boxes; between blocks the window is repainted.
class InteracaoDetalhe : public ui::InteracaoRepassada {
public:
    // Keeps only a reference to the screen functions, so it must not outlive the GeracaoArquivos
    // object that lends them. The clock starts here, so a run that ends within 100 ms never
    // repaints.
    explicit InteracaoDetalhe(const GeracaoArquivos::Tela& tela) : tela_(tela) { relogio_.start(); }
    void mostraMensagem(bool ativa, const QString& tipoArquivo) override { tela_.mostraMensagem(ativa, tipoArquivo); }
    void etapa(const QString&, qint64) override
    {
        // The run is on the interface's thread: repaint between blocks, without taking clicks.
        if (relogio_.elapsed() < 100) return;
        // Restarting only after a repaint limits them to about ten a second, however many blocks
        // report in between.
        relogio_.restart();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    const GeracaoArquivos::Tela& tela_;
    QElapsedTimer relogio_;
};

} // namespace

// The kept bytes are already the file's Windows-1252 text: they go out as they
// are, followed by the export's own line break, and replace the file whole.
void GeracaoArquivos::escreve(const QString& caminho, const QByteArray& conteudo)
{
    // QSaveFile writes to a temporary file and puts it in place of the target on commit, so a
    // failed write leaves an earlier file at this path as it was.
    QSaveFile arquivo(caminho);
    // The tests run from left to right and stop at the first failure, so commit is reached only
    // when all bytes and the line break were accepted. Kept content of 1000 bytes gives a file of
    // 1002.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || arquivo.write("\r\n", 2) != 2
        || !arquivo.commit())
        throw db::Erro(tr("Não foi possível gravar o arquivo \"%1\": %2.").arg(caminho, sped::RazaoArquivo(arquivo)));
}

GeracaoArquivos::GeracaoArquivos(db::Dataset& ds, Tela tela) : ds_(ds), tela_(std::move(tela)) {}

qint64 GeracaoArquivos::idApuracao() const { return qint64(ds_.numero(QStringLiteral("ID_APURACAO_CONTABIL"))); }

// Asks the rules by id on each call instead of keeping the answer, so a closing that was closed or
// reopened meanwhile is seen as it is now.
bool GeracaoArquivos::fechada() const { return RegrasApuracao::ApuracaoFechada(idApuracao()); }

void GeracaoArquivos::gravaEEdita()
{
    // Pending edits are saved first, then the row is put back in edit mode whether or not there
    // was anything to save.
    if (ds_.editando()) tela_.grava();
    ds_.edita();
}

// The store of the file wrote who generated and when; the row takes the same
// values so that its own save keeps them.
void GeracaoArquivos::registraGeracao(ArquivoSped tipo)
{
    const bool ecd = tipo == ArquivoSped::ECD;
    const QString usuario = ecd ? QStringLiteral("USUARIO_ECD") : QStringLiteral("USUARIO_ECF");
    const QString data = ecd ? QStringLiteral("ULTIMA_DATA_GERACAO_ECD") : QStringLiteral("ULTIMA_DATA_GERACAO_ECF");
    // Both values are declared outside the block so that the query is gone before the row is
    // changed.
    QVariant quem;
    QDate quando;
    {
        db::Query q(QStringLiteral("SELECT %1, %2 FROM KELMA_FIS.APURACAO_CONTABIL WHERE ID_APURACAO_CONTABIL = :id")
                        .arg(usuario, data));
        q.bindInteiro(QStringLiteral("id"), idApuracao());
        q.abre();
        // With no stored row there is nothing to copy, and the edited row keeps its values.
        if (q.eof()) return;
        quem = q.valor(0);
        quando = q.data(1);
    }
    // An edit already under way is continued, so what the person typed stays in the row.
    if (!ds_.editando()) ds_.edita();
    ds_.defineValor(usuario, quem);
    ds_.defineValor(data, quando);
}

void GeracaoArquivos::geraEcd(const QString& caminho, const QString& versao, int finalidade)
{
    if (!fechada()) {
        ui::interacao().informacao(tr("Operação não permitida! Não existe apuração fechada no período informado."));
        return;
    }
    // A path made only of spaces is refused too, but an accepted path goes to the generator as it
    // was typed.
    if (caminho.trimmed().isEmpty()) {
        ui::interacao().informacao(tr("Operação não permitida! Informar o caminho do arquivo ECD."));
        tela_.focaCaminho(ArquivoSped::ECD);
        return;
    }
    // The purpose tested here is the one in the row, not the `finalidade` argument: the value 1
    // with no RTF file name in the row stops the run.
    if (ds_.numero(QStringLiteral("ECD_FINALIDADE_ESCRITURACAO")) == 1 && ds_.nulo(QStringLiteral("ECD_NOME_ARQUIVO_RTF"))) {
        ui::interacao().informacao(tr("Operação não permitida!\rÉ necessário Informar o Termo de Verificação quando a "
                                      "Finalidade da Escrituração for Substituta."));
        return;
    }
    const ecd::GeradorEcdRegistrado* gerador = ecd::GeradorEcdDaVersao(versao);
    if (!gerador) {
        // Without a generator no file is made: the person's edits are kept, no generation is recorded.
        ui::interacao().informacao(tr("Não há gerador de ECD para o leiaute %1.").arg(versao));
        gravaEEdita();
        return;
    }
    // The callback below captures this flag by reference, so it may only be called while this
    // method is still running.
    bool armazenado = false;
    {
        // An empty type is passed as -1, because toInt on a null value would give 0 and could not
        // be told from a real 0.
        const QVariant tipo = ds_.valor(QStringLiteral("ECF_ECD_TIPO"));
        gerador->abre({.idApuracao = idApuracao(),
              .codigoEmpresa = qint64(ds_.numero(QStringLiteral("CODIGO_EMPRESA"))),
              .inicio = ds_.data(QStringLiteral("DATA_INICIAL")),
              .fim = ds_.data(QStringLiteral("DATA_FINAL")),
              .caminho = caminho,
              .finalidade = finalidade,
              .tipoEcd = tipo.isNull() ? -1 : tipo.toInt(),
              .codigoScp = ds_.texto(QStringLiteral("ECF_ECD_COD_SCP")),
              .hash = ds_.texto(QStringLiteral("ECD_HASH_ESCRITU_SUBSTITUIDA")),
              .gravaArquivo =
                  [this, &armazenado] {
                      tela_.gravaArquivo(ArquivoSped::ECD);
                      // Set after the store call, so an exception thrown there leaves the flag
                      // false and no generation is recorded.
                      armazenado = true;
                  }},
             tela_.janela);
    }
    // Only a run that stored its file counts as a generation.
    if (armazenado) registraGeracao(ArquivoSped::ECD);
    // Runs even when no file was stored, so the person's edits are saved in that case as well.
    gravaEEdita();
}

// Refusals come before the save, except a missing generator: the layout is looked up by id once
// the row is stored, so in that case the edits have already been saved.
void GeracaoArquivos::geraEcf(const QString& caminho, bool finalidadeEscolhida)
{
    // Shows the message and returns void, which lets each check refuse and leave in a single
    // statement.
    const auto recusa = [](const QString& texto) { ui::interacao().erro(texto, RegrasApuracao::titulo()); };
    if (!fechada()) return recusa(tr("A Apuração Contábil precisa estar fechada para gerar o arquivo do SPED ECF!"));
    if (caminho.isEmpty()) return recusa(tr("É necessário informar o Caminho! Por favor, verifique!"));
    if (!finalidadeEscolhida)
        return recusa(tr("É necessário escolher uma opção para o campo Retificadora! Por favor, verifique!"));
    // The generator reads the closing from the database.
    gravaEEdita();
    const qint64 id = idApuracao();
    const QString versao = ecf::versaoEcf(id);
    const ecf::GeradorEcfRegistrado* gerador = ecf::GeradorEcfDaVersao(versao);
    if (!gerador) return recusa(tr("Não há gerador de ECF para o leiaute %1.").arg(versao));
    tela_.mostraMensagem(true, QStringLiteral("ECF"));
    try {
        {
            // The inner block ends the life of this object before the progress window is closed
            // below.
            InteracaoDetalhe interacao(tela_);
            bool armazenado = false;
            gerador->gera(
                interacao,
                [this, &armazenado] {
                    tela_.gravaArquivo(ArquivoSped::ECF);
                    armazenado = true;
                },
                double(id), double(qint64(ds_.numero(QStringLiteral("CODIGO_EMPRESA")))), versao, caminho);
            if (armazenado) {
                // The values must enter the row before gravaEEdita, which is what saves them.
                registraGeracao(ArquivoSped::ECF);
                gravaEEdita();
            }
        }
    } catch (...) {
        // The progress window is closed on failure too, and the exception goes on to the caller.
        tela_.mostraMensagem(false, QStringLiteral("ECF"));
        throw;
    }
    tela_.mostraMensagem(false, QStringLiteral("ECF"));
}

void GeracaoArquivos::exporta(ArquivoSped tipo, const QString& caminho)
{
    if (caminho.isEmpty()) {
        ui::interacao().erro(tr("É necessário informar o Caminho! Por favor, verifique!"), RegrasApuracao::titulo());
        tela_.focaCaminho(tipo);
        return;
    }
    // Unlike the generators, an export of a closing that is not closed ends without a message.
    if (!fechada()) return;
    const bool ecd = tipo == ArquivoSped::ECD;
    // The ECF export takes no second click while it runs; the messages come after.
    const auto ocupado = [this, ecd](bool sim) {
        // The function may be left unset by the screen, and calling an empty std::function would
        // throw.
        if (!ecd && tela_.ocupado) tela_.ocupado(sim);
    };
    ocupado(true);
    QByteArray conteudo;
    try {
        // A column name cannot be a bound parameter, so it is chosen from two fixed texts; the id
        // is bound.
        db::Query q(QStringLiteral("select %1 from kelma_fis.apuracao_contabil where id_apuracao_contabil = :id_apuracao_contabil")
                        .arg(ecd ? QLatin1String("ecd_arquivo_gerado") : QLatin1String("ecf_arquivo_gerado")));
        q.bindInteiro(QStringLiteral("id_apuracao_contabil"), idApuracao());
        q.abre();
        // A missing row and an empty column both leave the content empty: no file is written and
        // the warning below is shown.
        if (!q.eof()) conteudo = q.blob(0);
        if (!conteudo.isEmpty()) escreve(caminho, conteudo);
    } catch (...) {
        ocupado(false);
        throw;
    }
    ocupado(false);
    if (conteudo.isEmpty()) {
        ui::interacao().aviso(ecd ? tr("Não foi encontrado o arquivo gerado para a transmissão do SPED ECD!")
                                  : tr("Não foi encontrado o arquivo gerado para a transmissão do SPED ECF!"),
                              RegrasApuracao::titulo());
        return;
    }
    ui::interacao().informacao(tr("Arquivo Exportado com sucesso!"));
}

QString GeracaoArquivos::escolheCaminho(ArquivoSped tipo)
{
    // One folder serves both file types and lasts as long as this object. After choosing
    // /dados/sped/jan.txt for the ECD, the ECF dialog proposes /dados/sped/ECF.txt.
    if (pastaEscolha_.isEmpty()) pastaEscolha_ = QDir::homePath();
    const QString proposto =
        QDir(pastaEscolha_).filePath(tipo == ArquivoSped::ECD ? QStringLiteral("ECD.txt") : QStringLiteral("ECF.txt"));
    const QString escolhido = ui::interacao().arquivoParaSalvar(tr("Salvar como"), tr("Arquivo Texto (*.txt *.TXT);;Todos (*)"),
                                                                proposto, QStringLiteral("TXT"));
    // Giving up leaves the remembered folder unchanged.
    if (escolhido.isEmpty()) return {};
    pastaEscolha_ = QFileInfo(escolhido).absolutePath();
    return QDir::toNativeSeparators(escolhido);
}

} // namespace closing
