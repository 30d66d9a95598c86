/*
 * Declares the form that edits one closing on top of the register object handed to its
 * constructor. The register and a dataset are held by reference, while the partner, consolidation
 * and file generation helpers are owned through unique_ptr. Private builders make the form section
 * by section: one kind of helper returns a dataset for a list, another takes such a dataset and
 * returns the lookup that shows it. The widgets and handlers are public, so code holding the form
 * can reach them directly. At saving time the register's rules get what they need from the form as
 * a context value, not by reading the widgets one by one.
 */
#pragma once

#include "closing/RegrasApuracao.h"
#include "forms/TF_DetailGrid5.h"
#include "platform/ui/CamposDados.h"
#include "platform/ui/EditDocumento.h"

#include <QPointer>
#include <map>
#include <memory>

// Forward declarations are enough here because these types appear only as pointers. Code that
// calls their methods, or converts them to QWidget*, needs the full Qt headers.
class QLabel;
class QGroupBox;
class QTabWidget;
class QPlainTextEdit;
class QRadioButton;
class QVBoxLayout;
class QFormLayout;

namespace forms {
class TF_Mensagem;
}
namespace ui {
class GradeDados;
}

namespace closing {

// Some of these types are held in unique_ptr members below. An incomplete type is allowed there
// only as long as whatever destroys or resets the pointer is compiled where the type is complete.
class TF_ApuracaoContabil;
class TF_ApuracaoContabilY600;
class TF_ApuracaoContabilEmpresaConsolidada;
class TF_ApuracaoContabilPlanoContasConsolidado;
class GeracaoArquivos;
class PaginaIrpjCsll;
// Declared without its values so that handlers can take it by value. With no underlying type given
// it is int, and the full definition has to agree or the build fails.
enum class ArquivoSped;

// The editor of one closing of the register: parameters, signatories,
// questionnaire, programmes, the substitution term, and closing/reopening.
class TF_ApuracaoContabilDetalhe : public forms::TF_DetailGrid5 {
    Q_OBJECT
public:
    // The register is kept as a reference for the form's whole life, so it must outlive the form.
    explicit TF_ApuracaoContabilDetalhe(TF_ApuracaoContabil& registro);
    // Has to be defined in a source file that includes the helper classes in full. Defaulted here,
    // it would make the unique_ptr members delete incomplete types, and the build would stop.
    ~TF_ApuracaoContabilDetalhe() override;

    // Header.
    ui::EditDados* edtApuracao;
    QLabel* lblEmpresaNome;
    ui::DataDados* edtDataInicial;
    ui::DataDados* edtDataFinal;
    ui::DataDados* edtDataCriacao;
    ui::EditDados* edtUsuario;
    QGroupBox* GpB_ApuracaoConsolidada;
    QPlainTextEdit* Memo_CNPJConsolidada;
    QLabel* Lbl_CNPJConsolidada;

    QTabWidget* PageControl1;
    QTabWidget* PageControl2;
    // QTabWidget::removeTab takes a page out without deleting it, so a page pointer stays usable
    // and can be given to insertTab again.
    QWidget* tbsParametros;
    QWidget* tbsFechamento;
    QWidget* tbsGerais;
    QWidget* tbsConsolidacao;
    QWidget* tbsExtemporaneos;
    QWidget* tbsQuestionario;
    QWidget* tbsInformacoesPrograma;
    QWidget* TbS_IRPJ_CSLL;
    // "IRPJ e CSLL": Part B, the LALUR and LACS per period, and the L210.
    PaginaIrpjCsll* paginaIrpjCsll = nullptr;

    // "Gerais".
    ui::RadioGrupoDados* rgFormaApuracao;
    ui::LookupDados* cmbIndicadorSituacaoEspecial;
    ui::DataDados* edtDataSituacaoEspecial2;
    ui::LookupDados* cmbIndicadorInicioPeriodo;
    ui::LookupDados* cmbIndicadorTipoECF;
    ui::EditDados* edtCodigoSCP;
    ui::NumeroDados* edtQtdeSCP;
    ui::LookupDados* cmbFormaTributacao;
    ui::LookupDados* cmbFormaTributacaoPeriodoDetalhe;
    ui::LookupDados* cmbQualificacaoPessoaJuridica;
    ui::LookupDados* cmbFormaApuracaoEstimativaMensal;
    ui::LookupDados* cmbEscrituracao;
    ui::LookupDados* lkpCodQualificacaoEmp;
    ui::LookupDados* lkpEstoqueFinal;
    ui::LookupDados* cmbIndRecReceita;
    ui::NumeroDados* edtPatrimonioRemanescenteCasoCisao;
    ui::LookupDados* cmbRastreamentoPlanoContas;
    ui::CheckDados* chkMudancaPlanoContas;
    QTabWidget* pagGeraisIdentificacaoAssinantes;
    QWidget* tbsIdentificacaoAssinantes;
    QWidget* tbsY600;

    // "Y600": the closing's partners, each edited in its own dialog and written at once.
    db::Dataset* Q_Y600;
    ui::GradeDados* grdY600;
    QToolButton* btnAdicionarY600;
    QToolButton* btnModificaY600;
    QToolButton* btnExcluirY600;
    // Empty until a dialog is assigned. Members are destroyed before the base class, so even a
    // dialog parented to this form is deleted once: its destructor takes it off the parent's list
    // of children before the base gets there.
    std::unique_ptr<TF_ApuracaoContabilY600> F_ApuracaoContabilY600;
    void AbreY600();
    void btnAdicionarY600Click();
    void btnModificaY600Click();
    void btnExcluirY600Click();
    // QTabWidget::currentChanged passes the new page's index, or -1 when no page is left. Indexes
    // shift when a page is inserted or removed, so comparing the current widget with tbsY600 is
    // sturdier than comparing numbers.
    void pagGeraisIdentificacaoAssinantesChange(int pagina);

    // "Consolidação": the consolidated companies and the chart mapping, written at once.
    ui::CheckDados* DBCheckBox1;
    db::Dataset* Q_EmpresaConsolidada;
    db::Dataset* Q_PlanoContasConsolidado;
    ui::GradeDados* grdEmpresaConsolidada;
    ui::GradeDados* grdPlanoContasConsolidado;
    QToolButton* B_InserirEmpConsolidada;
    QToolButton* B_AlterarEmpConsolidada;
    QToolButton* B_ExcluirEmpConsolidada;
    QToolButton* B_AlterarPlanoContas;
    std::unique_ptr<TF_ApuracaoContabilEmpresaConsolidada> F_ApuracaoContabilEmpresaConsolidada;
    std::unique_ptr<TF_ApuracaoContabilPlanoContasConsolidado> F_ApuracaoContabilPlanoContasConsolidado;
    void CarregaConsolidacao();
    void AjustaBotoesConsolidacao();
    void DBCheckBox1Click();
    void B_InserirEmpConsolidadaClick();
    void B_AlterarEmpConsolidadaClick();
    void B_ExcluirEmpConsolidadaClick();
    void B_AlterarPlanoContasClick();
    // The chart row's "Mapeamento" is drawn in red bold (short of the consolidated companies).
    bool MapeamentoIncompleto(int linha) const;

    // "Lançamentos Extemporâneos": late entries attached to the closing, written at once.
    ui::DataDados* edtDataIniExtemporaneo;
    ui::DataDados* edtDataFimExtemporaneo;
    db::Dataset* qryLancaExtemporaneo;
    db::Dataset* qryItemLancaExtemporaneo;
    ui::GradeDados* grdLancaExtemporaneo;
    ui::GradeDados* grdItemLancaExtemporaneo;
    QToolButton* B_InserirLancaExtemporaneo;
    QToolButton* B_ExcluirLancaExtemporaneo;
    void MostraExtemporaneos();
    void AbreExtemporaneos();
    void edtDataIniExtemporaneoExit();
    void edtDataFimExtemporaneoExit();
    void B_InserirLancaExtemporaneoClick();
    // Takes the reason and the entry's id as plain arguments, so an entry can be attached without
    // going through the button handler.
    void InsereLancamentoExtemporaneo(const QString& motivo, qint64 idLancamentoContabil);
    void B_ExcluirLancaExtemporaneoClick();

    // Signatories.
    ui::EditDocumento* edtCNPJ_CPF;
    ui::EditDados* edtNome;
    ui::EditDados* edtCRC;
    ui::LookupDados* lkpContadorUF;
    ui::DataDados* edtContadorValidadeCRC;
    ui::EditDados* edtFone;
    ui::EditDados* edtEmail;
    ui::LookupDados* lkpCodQualificacaoCont;
    QRadioButton* rdbRespAssinante1;
    ui::EditDocumento* edtCNPJ_CPF_Procurador;
    ui::EditDados* edtNome_Procurador;
    ui::EditDados* edtCRC_Procurador;
    ui::LookupDados* lpkProcuradorUFCRC;
    ui::DataDados* edtProcuradorValidadeCRC;
    ui::EditDados* edtFone_Procurador;
    ui::EditDados* edtEmail_Procurador;
    ui::LookupDados* lkpCodQualificacaoProcurador;
    QRadioButton* rdbRespAssinante2;

    // "Questionário" and "Identificação dos Tipos de Programa": one group per column.
    std::map<QString, ui::RadioGrupoDados*> perguntas;
    QLabel* lblCSLL;
    // Starts null, unlike the groups around it, so code can test whether the group exists yet.
    ui::RadioGrupoDados* cxDBRadioCSLL = nullptr;
    ui::RadioGrupoDados* cxDBRadioOptRTT;
    ui::RadioGrupoDados* cxDBRadioDifFCont;
    ui::RadioGrupoDados* cxDBRadioPJHab;
    QLabel* lblPJHab;
    QLabel* lblPJHab2;
    ui::RadioGrupoDados* rdgECF_IND_DEREX;
    ui::RadioGrupoDados* rdgECF_IND_PR_TRANSF;
    ui::RadioGrupoDados* RdG_IND_OUTROS;
    QLabel* Lbl_Outros;

    // "Fechamento".
    ui::DataDados* edtDataFechamento;
    ui::EditDados* edtUsuarioFechamento;
    QToolButton* B_ImprimirApuracao;
    QGroupBox* GpB_ECD;
    QGroupBox* GpB_ECF;
    QLabel* txtVersaoECD;
    QLabel* txtVersaoECF;
    QLineEdit* edtCaminhoECD;
    QLineEdit* edtCaminhoECF;
    ui::RadioGrupoDados* rdgRetificadoraECD;
    QWidget* pnlECDRespTermo;
    ui::EditDados* edtHashSubstituida;
    ui::EditDados* edtNomeArquivo;
    QToolButton* btnBuscarTermo;
    QToolButton* btnExcluirTermo;
    ui::LookupDados* cmbMotivoSubstituicao;
    ui::EditDocumento* edtCPFRespTermo;
    ui::EditDados* edtNomeRespTermo;
    ui::EditDados* edtCRCRespTermo;
    ui::EditDados* edtFoneRespTermo;
    ui::EditDados* edtEmailRespTermo;
    ui::LookupDados* lkpUFRespTermo;
    ui::DataDados* edtValidadeRespTermo;
    ui::LookupDados* dblkpQualificacaoResponsavelTermo;
    ui::EditDados* edtJustificativaECFDiferenca;
    // The files: who generated them when, where they go, and the buttons.
    ui::EditDados* edtUsuarioECD;
    ui::DataDados* edtUltimaDataGeracaoECD;
    QToolButton* btnCaminhoECD;
    QToolButton* btnGerarECD;
    QToolButton* btnExportarECD;
    ui::RadioGrupoDados* rdgRetificadoraECF;
    ui::EditDados* edtUsuarioECF;
    ui::DataDados* edtUltimaDataGeracaoECF;
    QToolButton* btnCaminhoECF;
    QToolButton* btnGerarECF;
    QToolButton* btnExportarECF;

    // Lists.
    db::Dataset* qryIndicadorSituacaoEspecial;
    db::Dataset* qryIndicadorInicioPeriodo;
    db::Dataset* qryInidicadorTipoECF;
    db::Dataset* qryFormaTributacao;
    db::Dataset* qryFormaTributacaoDetalhe;
    db::Dataset* qryQualificacaoPessoaJuridica;
    db::Dataset* qryFormaApuracaoEstimativaMensal;
    db::Dataset* qryPatrimonioRemanescente;
    db::Dataset* qryCodQualificacao;
    db::Dataset* qryAvalicaoEstoque;
    db::Dataset* qryIndRecReceita;
    db::Dataset* qryCodQualifContador;
    db::Dataset* qryCodQualifProcurador;
    db::Dataset* qryCodQualifRespTermo;
    db::Dataset* Q_CONTADOR_UF;
    db::Dataset* qryMotivoSubstituicao;
    db::Dataset* qryPlanoContasRefetenciado;

    // The progress window of the file generations, one per form.
    forms::TF_Mensagem* F_Mensagem;
    void mostraMensagem(bool ativa, const QString& tipoArquivo);
    // The generators hand the written file back: its bytes go into the closing.
    void GravaArquivoECD();
    void GravaArquivoECF();
    // The file kind is an argument, so one handler can serve both path buttons. A button's clicked
    // signal carries only a bool, which does not convert to an enum class, so each connection has
    // to supply the kind itself, for instance from a lambda.
    void btnCaminhoClick(ArquivoSped tipo);
    void btnGerarECDClick();
    void btnGerarECFClick();
    void btnExportarClick(ArquivoSped tipo);

    bool apFechada = false;
    // These two dates are text, so comparing them compares characters. "01/02/2024" and "1/2/2024"
    // count as different, and "10/01/2024" sorts after "05/02/2024" although it is the earlier
    // day. Keep both in one format, and convert to dates before asking which comes first.
    QString NewDataInicial;
    QString OldDataInicial;
    QString versaoECD;
    QString versaoECF;

    // What the register's save rules take from this form.
    ContextoGravacao contextoGravacao() const;
    // If the definition keeps this parameter name, it hides the member function pergunta inside
    // the body, and building a group there needs this->pergunta(...).
    void configuraCsll(const PerguntaCsll& pergunta);

    // Asks the rules afresh about whichever id is passed, which need not be the closing on screen.
    // It leaves apFechada untouched, so that flag has to be refreshed separately.
    bool ApuracaoFechada(qint64 idApuracao) const { return RegrasApuracao::ApuracaoFechada(idApuracao); }
    bool ExisteApuracaoAnterior() const;
    bool ExisteApuracaoPosterior() const;
    void AtivaDesativaCampos();
    void AjustaCamposSCP();
    void AjustaDataSituacaoEspecial();
    void AjustaTipoEscrituracao();
    void gerenciaCriterioReceita();
    void AjustaAbaIRPJCSLL();
    void ExibeAbaTiposPrograma(bool visivel);
    void AjustaQualificacao(bool contador);
    void AjustaFinalidadeECD();
    void CarregaFiliais();
    void ValidaOuApagaApuracao(const QVariant& novo);
    void B_ImprimirApuracaoClick();
    void btnBuscarTermoClick();
    void btnExcluirTermoClick();
    void DataInicialExit();
    void PageControl2Change(int pagina);

protected:
    // While the base constructor runs, virtual calls resolve to the base versions, so these
    // overrides take effect only once construction has reached this class.
    void retranslateUi() override;
    void FormShow() override;
    bool podeFechar() override;
    // Sees events only from objects on which this form was installed as filter. Returning true
    // swallows the event, so whatever is not handled here must go on to the base version or return
    // false.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void traduz();
    void criaCabecalho();
    void criaGerais();
    void criaAssinantes();
    void criaQuestionario();
    void criaFechamento();
    void criaY600();
    void traduzY600();
    void criaConsolidacao();
    void traduzConsolidacao();
    bool consolidada() const;
    void reabrePlanoConsolidado();
    void criaExtemporaneos();
    void traduzExtemporaneos();
    void criaIrpjCsll();
    // Takes the kind and the target layout, so the same builder can fill the ECD and the ECF
    // group, whose fields above come in matching pairs.
    void criaGeracao(ArquivoSped tipo, QFormLayout* onde);
    db::Dataset* lista(const QString& nome, const QString& sql);
    // The dataset must exist first, so lista is called before lookup. The parameter called lista
    // hides the function of that name inside the body.
    ui::LookupDados* lookup(const QString& nome, const QString& campo, db::Dataset* lista, const QString& chave,
                            const QString& exibicao);
    ui::RadioGrupoDados* pergunta(QVBoxLayout* onde, const QString& campo, const QString& titulo);
    void carregaVersoes();
    void reabreListasVersao();
    // The editor is passed in, so the accountant, the proxy and the substitution term's signatory
    // can share the same document handling.
    void aplicaMascaraDocumento(ui::EditDocumento* e);
    void saidaDocumento(ui::EditDocumento* e);
    void observaCampos();
    bool editando() const;
    QString texto(const QString& campo) const;
    void limpa(const QString& campo);

    // Declared before ds_, and members are initialised in declaration order, so ds_ may be bound
    // from registro_. Swapping the two lines would break such an initialiser.
    TF_ApuracaoContabil& registro_;
    db::Dataset& ds_;
    // A key never stored differs from one stored with a null value: find tells them apart, while
    // operator[] would add an invalid QVariant.
    std::map<QString, QVariant> vistos_;
    bool observando_ = false;
    // Kept as a member because pergunta needs a target layout, which lets a group be added after
    // the builder has returned. Null until then.
    QVBoxLayout* layoutCsll_ = nullptr;
    // Members are destroyed in reverse order, so this goes before the dialogs declared above, and
    // while the two references are still in place.
    std::unique_ptr<GeracaoArquivos> geracao_;
    // Plain pointers: clearing the vector forgets the actions without deleting them.
    std::vector<QAction*> menuConsolidacao_;
};

} // namespace closing
