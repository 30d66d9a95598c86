#include "platform/ui/LocalizadorGrade.h"

#include <QFile>
#include <QStringList>

namespace ui {

namespace {
const LocalizadorGrade* instalado_ = nullptr;
} // namespace

void LocalizadorGrade::instala(const LocalizadorGrade* localizador) { instalado_ = localizador; }

const LocalizadorGrade* LocalizadorGrade::instalado() { return instalado_; }

QString LocalizadorGrade::traduz(const QString& chave, const QString& padrao)
{
    return instalado_ && instalado_->ativo() ? instalado_->texto(chave, padrao) : padrao;
}

bool LocalizadorGrade::carrega(const QString& caminho)
{
    ativo_ = false;
    idioma_.clear();
    textos_.clear();
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    const QString texto = QString::fromUtf8(arquivo.readAll());
    int secao = -1;
    for (QStringView linha : QStringView(texto).split(u'\n')) {
        linha = linha.trimmed();
        if (linha.isEmpty() || linha.startsWith(u';') || linha.startsWith(u'#')) continue;
        if (linha.startsWith(u'[') && linha.endsWith(u']')) {
            ++secao;
            if (secao == 1) idioma_ = linha.mid(1, linha.size() - 2).trimmed().toString();
            continue;
        }
        const qsizetype igual = linha.indexOf(u'=');
        if (secao != 1 || igual <= 0) continue;
        textos_.insert(linha.left(igual).trimmed().toString(), linha.mid(igual + 1).toString());
    }
    ativo_ = secao >= 1;
    if (!ativo_) textos_.clear();
    return ativo_;
}

} // namespace ui
