#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

namespace db {
class Dataset;
}

namespace suite {

// Small database chores shared by every screen and generator. Each runs on a
// query of its own on "Data_Base"; database errors reach the caller unless said.

// The company's name with a-z in capitals; "<Todas>" for a code of 0 or less;
// empty text for an unknown company.
QString NomeEmpresa(double codigo);
// The picture stored with the session's current company; a null image when there
// is none or it cannot be read (never raises).
QImage LogotipoEmpresa();
// The database session's user name.
QString UsuarioBanco();
// First value of `campo` in `tabela` where `campoChave` equals the key, or null.
// Names and the extra condition are the caller's own text, never user input;
// the key is bound with its own type.
QVariant BuscaValor(const QString& tabela, const QString& campo, const QString& campoChave, const QString& condicao,
                    const QVariant& valorChave);
// The session's current company (an integer).
QVariant EmpresaAtual();
// Next value of a sequence; an unknown one raises "Sequence <nome> não existe!".
double ProximaSequencia(const QString& nome);
// The server's clock, as a date-time of the workstation's time zone.
QDateTime DataHoraServidor();
// Whether the current record of `query` holds values that differ from what was read.
bool RegistroAlterado(const db::Dataset* query);
// Value lists that carry sets of values into "IN (SELECT ... FROM KELMA.CLAUSULA_IN ...)".
void LimpaClausulaIn(int chave);
void InsereClausulaIn(int chave, const QVariant& valor);
// The head office of a company: itself when it is no branch (an affiliate of another
// company is a head office of its own), 0 when it is unknown.
qint64 EmpresaMatriz(double codigo);
// Reads and deletes the host's session rows ("*BDE*" + name); name=value lines joined by CR LF.
QString LeParametrosSessao();
// One of the two values by the condition; a condition that is no boolean raises.
QVariant Iif(const QVariant& condicao, const QVariant& seVerdadeiro, const QVariant& seFalso);

// Value of `chave` in name=value lines (names compared without case), or a null text.
QString ValorParametro(const QString& parametros, const QString& chave);
// "LANGUAGE" as an integer, 1 when missing or not an integer.
int IdiomaDosParametros(const QString& parametros);
// "DEFAULT COMPANY" as a number, 1 when missing or not a number.
double EmpresaPadraoDosParametros(const QString& parametros);

// The register opens modally only when the two clocks are at most 0.125 day
// (three hours) apart; both limits are allowed.
bool RelogiosCompativeis(const QDateTime& servidor, const QDateTime& local);

} // namespace suite
