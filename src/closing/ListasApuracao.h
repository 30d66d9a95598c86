#pragma once

#include <QString>

namespace closing {

// The statements of the lookup lists of the closing detail's parameter pages.
class ListasApuracao {
public:
    // Special situation and start of the period: the code's wording of layout 0007
    // on for the ECF layout bound as :VERSAO.
    static QString indicadorSituacaoEspecial();
    static QString indicadorInicioPeriodo();

    // Code, description and "code - description" of the ECF's code tables.
    static QString tipoEcf();
    static QString formaTributacao();
    static QString formaTributacaoPeriodo();
    static QString qualificacaoPessoaJuridica();
    static QString formaApuracaoEstimativaMensal();
    static QString patrimonioRemanescente();
    static QString codigoQualificacao();
    static QString avaliacaoEstoque();
    static QString reconhecimentoReceita();
    // The qualifications of the signatories (all but 910 and 920), and of the
    // substitution term's signer (910 and 920), with their keys.
    static QString qualificacaoSignatario();
    static QString qualificacaoResponsavelTermo();

    // The states but "EX".
    static QString ufs();
    // The reasons for a substituting ECD, and the referential charts (a blank first).
    static QString motivosSubstituicao();
    static QString planosReferenciais();
};

} // namespace closing
