#pragma once

#include "platform/db/Erro.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Dataset;
}

namespace closing {

// A rule of the partner list refused a value; a screen shows it in an error box.
class RecusaY600 : public db::Erro {
public:
    using db::Erro::Erro;
};

struct PaisY600 {
    qint64 id = 0;
    QString descricao;
};

// The partners, holders, directors and councillors of a closing (record Y600 of
// the ECF, table KELMA_FIS.APURACAO_CONTABIL_SOCIOS): the list query, the
// defaults of a new partner, the checks before one is stored, and the code
// lists the partner dialog offers. No screen.
class RegrasY600 {
public:
    // The partners of one closing with their country's SISCOMEX number and name;
    // a partner whose country is gone is not listed. Cached updates.
    static void preparaLista(db::Dataset& Q_Y600);
    static void abreLista(db::Dataset& Q_Y600, qint64 idApuracao);

    // A new partner of the closing: a natural person in Brazil, every amount 0.
    static void aplicaPadroes(db::Dataset& Q_Y600, qint64 idApuracao);

    // Before a partner is stored; a RecusaY600 leaves the row as it is.
    static void antesDeGravar(db::Dataset& Q_Y600);

    // The country of `PAIS_CODIGO_SISCOMEX` into `ID_PAIS` and `PAIS_DESCRICAO`;
    // a number with no country is refused. Nothing happens without a number.
    static void aplicaPais(db::Dataset& Q_Y600);
    static std::optional<PaisY600> pais(qint64 codigoSiscomex);

    // The partner qualifications of a country and indicator ("FI" takes every
    // indicator), plus the ones kept for directors when the closing's accountant
    // or attorney qualifies as one (203 or 205).
    static void preparaQualificacoesSocio(db::Dataset& lista);
    static void parametrizaQualificacoesSocio(db::Dataset& lista, const db::Dataset& socio, const db::Dataset& apuracao);
    // The legal representative's qualifications for the partner's indicator.
    static void preparaQualificacoesRepresentante(db::Dataset& lista);
    static void parametrizaQualificacoesRepresentante(db::Dataset& lista, const db::Dataset& socio);

    // The country search; its second column is the SISCOMEX number.
    static QString sqlPesquisaPais();
};

} // namespace closing
