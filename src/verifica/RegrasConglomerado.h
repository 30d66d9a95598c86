#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QSet>
#include <vector>

namespace verifica {

struct EstadoRegras;
struct RegistroLido;

// What the rules of block K (the consolidated statements of a group) keep while the file
// streams by: the companies of K100, the consolidated chart of K200, and the open groups whose
// children must add up (a K100 and its events, a K300 and its eliminations).
struct EstadoConglomerado {
    bool consolidada = false;                 // 0000.IND_ESC_CONS "S"
    qint64 linha0000 = 0, linhaK030 = 0, primeiroK100 = 0;
    QDate inicio, fim;                        // K030
    QSet<QByteArray> empresas;                // K100.EMP_COD
    bool cnpjDaEmpresa = false;               // a K100 with the root of 0000.CNPJ
    QSet<QByteArray> analiticas, contasK300;  // K200 analytic accounts; K300.COD_CTA
    struct Conta {                            // a K200 account
        bool analitica = false;
        int nivel = 0, natureza = 0;
    };
    QHash<QByteArray, Conta> plano;           // K200 by COD_CTA
    bool k200Analitica = false;               // the open K200, which its K210 follow
    struct Citado {                           // a code settled when the block ends
        qint64 linha = 0;
        QByteArray registro, campo, valor;
    };
    std::vector<Citado> empresasCitadas, contrapartidas;
    struct Grupo {                            // an open record and what its children add up to
        qint64 linha = 0;
        QByteArray tipo;                      // K100.EVENTO, K110.EVENTO
        qint64 valor = 0, soma = 0;           // signed hundredths (K300 VAL_EL, K310 VALOR); K115 PER_EVT
        int filhos = 0;
        bool aberto = false;
    } k100, k110, k300, k310;
};

namespace conglomerado {
// Reads 0000 and the records of block K.
void le(EstadoRegras& s, const RegistroLido& r);
void fim(EstadoRegras& s);
} // namespace conglomerado

} // namespace verifica
