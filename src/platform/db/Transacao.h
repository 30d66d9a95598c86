#pragma once

#include "platform/db/Conexao.h"

namespace db {

// Unit of work on "Data_Base". When the connection already has a transaction
// open it is reused (and `confirma` commits it, as the save rules require);
// otherwise one is started. Leaving the scope without `confirma` rolls back.
class Transacao {
public:
    Transacao() : ativa_(true)
    {
        if (!conexao().emTransacao()) conexao().iniciaTransacao();
    }
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;
    ~Transacao()
    {
        if (ativa_) {
            try { conexao().desfazTransacao(); } catch (...) {}
        }
    }
    void confirma()
    {
        ativa_ = false;
        conexao().confirmaTransacao();
    }
    void desfaz()
    {
        ativa_ = false;
        conexao().desfazTransacao();
    }

private:
    bool ativa_;
};

} // namespace db
