#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

// Helpers the schema files share; not part of the suite's public interface.
namespace suite::ddl {

// DDL text with the type placeholders of the dialect: {INT} {MONEY} {DATE}
// {DATETIME} {BLOB} {TEXT} {CODE} (byte-order collation for codes), translated.
QString texto(QString sql);
// Runs DDL (or any statement without parameters) or raises ErroBanco.
void executa(const QString& sql);

bool tabelaExiste(const QString& nomeQualificado);
QStringList colunasDe(const QString& nomeQualificado);

// Creates the table, or adds to an older one the columns it lacks (in-place
// migration). Each item is a column ("NOME tipo ...") or a table constraint
// (starting with PRIMARY KEY, FOREIGN KEY, UNIQUE or CHECK).
void tabela(const QString& nome, std::initializer_list<const char*> itens);
void indice(const QString& nome, const QString& tabela, const QString& colunas, bool unico = false);
void sequencia(const QString& nomeQualificado);
// Replaces a view (dropped and created again, so that upgrades redefine it).
void visao(const QString& nomeQualificado, const QString& select);

} // namespace suite::ddl
