#include "ecd/TF_ExportacaoECD_90.h"

#include "ecd/GeradorEcd.h"
#include "ecd/ParametrosEcd.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "platform/db/Dataset.h"
#include "platform/db/Erro.h"
#include "platform/suite/RotinasBanco.h"
#include "platform/ui/CamposDados.h"
#include "platform/ui/Interacao.h"
#include "platform/ui/TrataErro.h"
#include "sped/ApuracaoFechada.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace ecd {

// The engine's messages and progress over the platform's dialogs; focus goes to
// the refused control.
class TF_ExportacaoECD_90::Interacao : public ui::InteracaoRepassada {
public:
    explicit Interacao(TF_ExportacaoECD_90& f) : form_(f) { relogio_.start(); }
    void foca(const QString& campo) override
    {
        auto* alvo = form_.findChild<QWidget*>(campo);
        if (alvo && alvo->isEnabled()) alvo->setFocus();
    }
    void mostraMensagem(bool ativa, const QString& tipoArquivo) override
    {
        QString texto;
        if (ativa) {
            texto = TF_ExportacaoECD_90::tr("Gerando arquivo ") + tipoArquivo;
            if (form_.leiaute().progressoComReticencias) texto += QStringLiteral("...");
        }
        ui::interacao().progresso(texto);
        if (ativa) QApplication::processEvents();
    }
    void etapa(const QString&, qint64) override
    {
        // Repaint now and then: once per record would cost more than the record.
        if (relogio_.elapsed() < 100) return;
        relogio_.restart();
        QApplication::processEvents();
    }

private:
    TF_ExportacaoECD_90& form_;
    QElapsedTimer relogio_;
};

TF_ExportacaoECD_90::TF_ExportacaoECD_90(QWidget* pai) : TF_Print_Form5(pai)
{
    setObjectName(QStringLiteral("TF_ExportacaoECD_90"));
    B_Imprime->hide(); // a file generator prints nothing

    Q_Empresa = new db::Dataset(this);
    Q_Empresa->sql(SqlEmpresasEcd());

    auto* area = new QWidget(corpo());
    auto* g = new QGridLayout(area);
    int linha = 0;
    auto rotulo = [&](QLabel*& l, const char* nome) {
        l = new QLabel(area);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    auto edit = [&](const char* nome) {
        auto* e = new QLineEdit(area);
        e->setObjectName(QString::fromLatin1(nome));
        return e;
    };
    auto botao = [&](const char* nome) {
        auto* b = new QToolButton(area);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };

    DBLookupComboBox1 = new ui::LookupDados(area);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMinimumWidth(380);
    g->addWidget(rotulo(lblEmpresa_, "lblEmpresa"), linha, 0);
    g->addWidget(DBLookupComboBox1, linha++, 1, 1, 4);

    MemoFilial = new QPlainTextEdit(area);
    MemoFilial->setObjectName(QStringLiteral("MemoFilial"));
    MemoFilial->setFixedHeight(64);
    MemoFilial->installEventFilter(this);
    b_filial = botao("b_filial");
    b_filial->setText(QStringLiteral("..."));
    g->addWidget(rotulo(lblFilial_, "lblFilial"), linha, 0, Qt::AlignTop);
    g->addWidget(MemoFilial, linha, 1, 1, 3);
    g->addWidget(b_filial, linha++, 4, Qt::AlignTop);

    cxDateEdit1 = edit("cxDateEdit1");
    cxDateEdit2 = edit("cxDateEdit2");
    for (QLineEdit* d : {cxDateEdit1, cxDateEdit2}) {
        d->setInputMask(QStringLiteral("99/99/9999"));
        d->setFixedWidth(96);
    }
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(cxDateEdit1);
    periodo->addWidget(rotulo(lblA_, "lblA"));
    periodo->addWidget(cxDateEdit2);
    periodo->addStretch();
    g->addWidget(rotulo(lblPeriodo_, "lblPeriodo"), linha, 0);
    g->addLayout(periodo, linha, 1, 1, 2);
    Edit2 = edit("Edit2");
    Edit2->setFixedWidth(80);
    g->addWidget(rotulo(lblOrdem_, "lblOrdem"), linha, 3, Qt::AlignRight);
    g->addWidget(Edit2, linha++, 4);

    CB_IndicadorTipoECD = new QComboBox(area);
    CB_IndicadorTipoECD->setObjectName(QStringLiteral("CB_IndicadorTipoECD"));
    for (int i = 0; i < 3; ++i) CB_IndicadorTipoECD->addItem(QString());
    g->addWidget(rotulo(lblIndicador_, "lblIndicador"), linha, 0);
    g->addWidget(CB_IndicadorTipoECD, linha++, 1, 1, 4);
    EdCodigoSCP = edit("EdCodigoSCP");
    g->addWidget(rotulo(lblScp_, "lblScp"), linha, 0);
    g->addWidget(EdCodigoSCP, linha++, 1, 1, 2);

    rdgFinalidade = new ui::RadioGrupoDados(QString(), area);
    rdgFinalidade->setObjectName(QStringLiteral("rdgFinalidade"));
    rdgFinalidade->adicionaItem(QString(), 0);
    rdgFinalidade->adicionaItem(QString(), 1);
    rdgFinalidade->item(0)->setChecked(true);
    g->addWidget(rdgFinalidade, linha++, 0, 1, 5);
    edtHash = edit("edtHash");
    g->addWidget(rotulo(lblHash_, "lblHash"), linha, 0);
    g->addWidget(edtHash, linha++, 1, 1, 4);
    edtHash->hide();
    lblHash_->hide();

    GroupBox1 = new QGroupBox(area);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* naturezas = new QGridLayout(GroupBox1);
    for (int i = 0; i < 12; ++i) {
        CheckBox[std::size_t(i)] = new QCheckBox(GroupBox1);
        CheckBox[std::size_t(i)]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        naturezas->addWidget(CheckBox[std::size_t(i)], i % 6, i / 6);
    }
    g->addWidget(GroupBox1, linha++, 0, 1, 5);

    EditCaminho = edit("EditCaminho");
    SpeedButton2 = botao("SpeedButton2");
    SpeedButton2->setText(QStringLiteral("..."));
    g->addWidget(rotulo(lblCaminho_, "lblCaminho"), linha, 0);
    g->addWidget(EditCaminho, linha, 1, 1, 3);
    g->addWidget(SpeedButton2, linha++, 4);

    Memo1 = new QPlainTextEdit(area);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();
    layoutCorpo()->addWidget(area);

    connect(DBLookupComboBox1, &QComboBox::activated, this, [this] { DBLookupComboBox1CloseUp(); });
    connect(b_filial, &QToolButton::clicked, this, [this] { ui::executaProtegido([this] { b_filialClick(); }); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(CheckBox[10], &QCheckBox::clicked, this, [this] { CheckBox11Click(); });
    connect(CheckBox[11], &QCheckBox::clicked, this, [this] { CheckBox12Click(); });
    // After the group's own handler has made the choice exclusive.
    connect(rdgFinalidade->findChild<QButtonGroup*>(), &QButtonGroup::idClicked, this, [this] { rdgFinalidadeClick(); });
    connect(CB_IndicadorTipoECD, &QComboBox::currentIndexChanged, this, [this] { CB_IndicadorTipoECDCloseUp(); });
    EventoVisualizaFilho = [this] { B_VisualizaClick(); };

    // FormCreate
    Q_Empresa->abre();
    DBLookupComboBox1->defineLista(Q_Empresa, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("EMPRESA"));
    DBLookupComboBox1->setCurrentIndex(-1);
    vIdApuracaoContabil = 0;
    CB_IndicadorTipoECDCloseUp();
    rdgFinalidadeClick();
    traduz();
}

TF_ExportacaoECD_90::~TF_ExportacaoECD_90()
{
    ui::interacao().progresso(QString()); // FormDestroy: no progress notice outlives the form
}

void TF_ExportacaoECD_90::retranslateUi()
{
    TF_Print_Form5::retranslateUi();
    traduz();
}

void TF_ExportacaoECD_90::traduz()
{
    setWindowTitle(titulo());
    textoBotao(B_Visualiza, tr("&Gerar Arquivo"), tr("Gerar o arquivo da escrituração"));
    lblEmpresa_->setText(tr("Empresa"));
    lblFilial_->setText(tr("Filial"));
    b_filial->setToolTip(tr("Pesquisar filial (F3)"));
    lblPeriodo_->setText(tr("Período"));
    lblA_->setText(tr(" a "));
    lblOrdem_->setText(tr("Ordem"));
    lblIndicador_->setText(tr("Indicador Tipo ECD"));
    CB_IndicadorTipoECD->setItemText(0, tr("0 - ECD de empresa não participante de SCP como sócio ostensivo."));
    CB_IndicadorTipoECD->setItemText(1, tr("1 - ECD de empresa participante de SCP como sócio ostensivo."));
    CB_IndicadorTipoECD->setItemText(2, tr("2 - ECD da SCP"));
    lblScp_->setText(tr("Código SCP"));
    rdgFinalidade->setTitle(tr("Finalidade da Escrituração"));
    rdgFinalidade->defineTextoItem(0, tr("0 - Original"));
    rdgFinalidade->defineTextoItem(1, tr("1 - Substituta"));
    lblHash_->setText(tr("Hash da Escrituração Substituída"));
    GroupBox1->setTitle(tr("Natureza do Livro"));
    const QString livros[12] = {tr("Diário Geral"),
                                tr("Razão"),
                                tr("Diário Auxiliar de Bancos"),
                                tr("Diário Auxiliar de Clientes"),
                                tr("Diário Auxiliar de Fornecedores"),
                                tr("Registro de Entradas"),
                                tr("Registro de Saídas"),
                                tr("Registro de Apuração de ICMS"),
                                tr("Registro de Duplicatas"),
                                tr("Registro de Inventário"),
                                tr("Diário com Escrituração Resumida"),
                                tr("Livro Balancete Diário")};
    for (std::size_t i = 0; i < 12; ++i) CheckBox[i]->setText(livros[i]);
    lblCaminho_->setText(tr("Salvar em"));
    SpeedButton2->setToolTip(tr("Escolher a pasta"));
}

void TF_ExportacaoECD_90::defineEmpresa(qint64 codigo)
{
    int achado = -1;
    for (int i = 0; i < DBLookupComboBox1->count(); ++i)
        if (DBLookupComboBox1->itemData(i).toLongLong() == codigo) achado = i;
    DBLookupComboBox1->setCurrentIndex(achado);
    if (achado >= 0) Q_Empresa->posiciona(achado);
}

qint64 TF_ExportacaoECD_90::empresaSelecionada() const
{
    return DBLookupComboBox1->currentIndex() >= 0 ? DBLookupComboBox1->currentData().toLongLong() : 0;
}

void TF_ExportacaoECD_90::defineData(QLineEdit* edit, const QDate& data)
{
    edit->setText(data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

void TF_ExportacaoECD_90::showEvent(QShowEvent* evento)
{
    TF_Print_Form5::showEvent(evento);
    if (!evento->spontaneous()) ui::executaProtegido([this] { FormShow(); });
}

void TF_ExportacaoECD_90::FormShow()
{
    empresa = 0;
    if (DBLookupComboBox1->currentIndex() < 0) {
        const QVariant atual = suite::EmpresaAtual();
        if (!atual.isNull())
            defineEmpresa(leiaute().empresaAtualDireta ? atual.toLongLong() : EmpresaInicialEcd(atual.toLongLong()));
    }
    if (DBLookupComboBox1->currentIndex() >= 0) DBLookupComboBox1CloseUp();
    // From the closing detail the type and SCP code are the closing's, shown as handed over.
    if (GravaArquivoECD) return;
    CB_IndicadorTipoECD->setCurrentIndex(0);
    CB_IndicadorTipoECDCloseUp();
}

void TF_ExportacaoECD_90::aplicaRegraNaturezas()
{
    const int linha = DBLookupComboBox1->currentIndex();
    if (linha < 0) return;
    Q_Empresa->posiciona(linha);
    const auto regra = NaturezasDaForma(Q_Empresa->texto(QStringLiteral("FORMA_ESCRITURACAO_SPED")));
    if (!regra) return;
    for (std::size_t i = 0; i < 12; ++i) {
        if (regra->desmarca[i]) CheckBox[i]->setChecked(false);
        CheckBox[i]->setEnabled(regra->habilitada[i]);
    }
}

void TF_ExportacaoECD_90::DBLookupComboBox1CloseUp()
{
    aplicaRegraNaturezas();
    const qint64 codigo = empresaSelecionada();
    if (codigo == 0 || codigo == empresa) return;
    MemoFilial->setPlainText(FiliaisDaEmpresa(codigo).join(u'\n'));
    empresa = codigo;
}

void TF_ExportacaoECD_90::b_filialClick()
{
    MemoFilial->setFocus();
    forms::TF_PesquisaGlobal5 pesquisa(this);
    const QVariant valor = pesquisa.Open(SqlPesquisaFiliaisEcd(), 1, 2, 3, forms::pgWordSearch, QStringLiteral("Código"),
                                         {{QStringLiteral("CODIGO_EMPRESA"), db::TipoParametro::Inteiro,
                                           QVariant::fromValue(empresaSelecionada())}});
    if (valor.isNull()) return;
    MemoFilial->appendPlainText(valor.toString());
}

bool TF_ExportacaoECD_90::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == MemoFilial && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3) {
        if (b_filial->isEnabled()) ui::executaProtegido([this] { b_filialClick(); });
        return true;
    }
    return TF_Print_Form5::eventFilter(objeto, evento);
}

void TF_ExportacaoECD_90::SpeedButton2Click()
{
    const QString pasta = QFileDialog::getExistingDirectory(this, tr("Salvar em"), QDir::homePath());
    if (!pasta.isEmpty()) EditCaminho->setText(QDir::toNativeSeparators(pasta));
}

void TF_ExportacaoECD_90::CheckBox11Click()
{
    if (CheckBox[10]->isChecked()) CheckBox[11]->setChecked(false);
}

void TF_ExportacaoECD_90::CheckBox12Click()
{
    if (CheckBox[11]->isChecked()) CheckBox[10]->setChecked(false);
}

void TF_ExportacaoECD_90::rdgFinalidadeClick()
{
    edtHash->clear();
    edtHash->setEnabled(rdgFinalidade->item(1)->isChecked());
}

void TF_ExportacaoECD_90::CB_IndicadorTipoECDCloseUp()
{
    const bool scp = CB_IndicadorTipoECD->currentIndex() > 0;
    if (!scp) EdCodigoSCP->clear();
    EdCodigoSCP->setEnabled(scp);
}

QString TF_ExportacaoECD_90::titulo() const { return tr("Escrituração Contábil Digital Versão 9.0 - Nova Versão"); }

EntradaEcd TF_ExportacaoECD_90::entrada() const
{
    auto data = [](const QLineEdit* e) {
        QString t = e->text();
        if (t.remove(u'/').trimmed().isEmpty()) return QDate();
        const QDate d = QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) throw db::Erro(tr("Data inválida: %1").arg(e->text()));
        return d;
    };
    EntradaEcd e;
    e.idApuracao = vIdApuracaoContabil;
    e.codigoEmpresa = empresaSelecionada();
    e.dataInicial = data(cxDateEdit1);
    e.dataFinal = data(cxDateEdit2);
    e.ordem = Edit2->text();
    for (std::size_t i = 0; i < 12; ++i) e.natureza[i] = CheckBox[i]->isChecked();
    e.filiais = MemoFilial->toPlainText().split(u'\n');
    if (MemoFilial->toPlainText().isEmpty()) e.filiais.clear();
    e.caminho = EditCaminho->text();
    e.caminhoEhArquivo = bool(GravaArquivoECD);
    e.finalidade = rdgFinalidade->indiceMarcado();
    e.tipoEcd = CB_IndicadorTipoECD->currentIndex();
    e.codigoScp = EdCodigoSCP->text();
    e.hash = edtHash->text();
    return e;
}

void TF_ExportacaoECD_90::B_VisualizaClick()
{
    const EntradaEcd e = entrada();
    Interacao interacao(*this);
    GeradorEcd gerador(leiaute(), interacao);
    sped::GeracaoDaApuracao geracao(e.idApuracao);
    const ResultadoEcd r = gerador.gera(e);
    geracao.encerraLeitura();
    if (r.gerado && GravaArquivoECD) GravaArquivoECD(r.nomes.final);
    geracao.confirma();
}

} // namespace ecd
