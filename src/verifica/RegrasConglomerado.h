#pragma once

#include "verifica/ContaDoPlano.h"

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
    QHash<QByteArray, ContaDoPlano> plano;    // K200 by COD_CTA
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

// The rules of block K, one function per record the rule table gives them (0000 and 0020 tell
// whether and where the bookkeeping consolidates); `fim` settles what the file's end decides.
namespace conglomerado {
void le0000(EstadoRegras& s, const RegistroLido& r);
void le0020(EstadoRegras& s, const RegistroLido& r);
void leK030(EstadoRegras& s, const RegistroLido& r);
void leK100(EstadoRegras& s, const RegistroLido& r);
void leK110(EstadoRegras& s, const RegistroLido& r);
void leK115(EstadoRegras& s, const RegistroLido& r);
void leK200(EstadoRegras& s, const RegistroLido& r);
void leK210(EstadoRegras& s, const RegistroLido& r);
void leK300(EstadoRegras& s, const RegistroLido& r);
void leK310(EstadoRegras& s, const RegistroLido& r);
void leK315(EstadoRegras& s, const RegistroLido& r);
void leK990(EstadoRegras& s, const RegistroLido& r);
void fim(EstadoRegras& s);
} // namespace conglomerado

} // namespace verifica
