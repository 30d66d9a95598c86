#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstring>
#include <vector>

namespace verifica {

// Up to eight bytes as one word, lowest first: the tail of a name or a short field, read byte by
// byte rather than by a call to memcpy of a size known only at run time.
inline quint64 ateOitoBytes(const char* p, qsizetype n)
{
    quint64 w = 0;
    for (qsizetype i = 0; i < n; ++i) w |= quint64(static_cast<unsigned char>(p[i])) << (8 * i);
    return w;
}

// Short names (accounts, histories, cost centres) mapped to a small value, looked up once or
// more per line of a journal: open addressing over one block holding the names, so that a
// look-up costs a short hash, one probe or two and a compare, without an allocation per name.
template <typename V>
class TabelaDeNomes {
public:
    const V* procura(QByteArrayView nome) const
    {
        if (slots_.empty()) return nullptr;
        const quint64 h = hash(nome);
        for (std::size_t i = h & mascara_;; i = (i + 1) & mascara_) {
            const Slot& s = slots_[i];
            if (!s.usado) return nullptr;
            if (s.hash == h && s.tamanho == quint32(nome.size())
                && std::memcmp(nomes_.constData() + s.inicio, nome.data(), std::size_t(nome.size())) == 0)
                return &s.valor;
        }
    }
    bool contem(QByteArrayView nome) const { return procura(nome) != nullptr; }
    // Adds the name, or gives it the new value when it is there; true when it was not.
    bool insere(QByteArrayView nome, const V& valor)
    {
        if (std::size_t(usados_ + 1) * 2 > slots_.size()) cresce();
        const quint64 h = hash(nome);
        std::size_t i = h & mascara_;
        for (;; i = (i + 1) & mascara_) {
            Slot& s = slots_[i];
            if (!s.usado) break;
            if (s.hash == h && s.tamanho == quint32(nome.size())
                && std::memcmp(nomes_.constData() + s.inicio, nome.data(), std::size_t(nome.size())) == 0) {
                s.valor = valor;
                return false;
            }
        }
        Slot& s = slots_[i];
        s = {h, quint32(nomes_.size()), quint32(nome.size()), valor, true};
        nomes_.append(nome.data(), nome.size());
        ++usados_;
        return true;
    }

private:
    struct Slot {
        quint64 hash = 0;
        quint32 inicio = 0, tamanho = 0;  // where the name lies in `nomes_`
        V valor{};
        bool usado = false;
    };

    // Eight bytes at a time, each word mixed in by a multiplication, the length last: names are
    // short, and the low bits (the slot) must depend on every byte.
    static quint64 hash(QByteArrayView nome)
    {
        quint64 h = 0x9E3779B97F4A7C15ULL;
        const char* p = nome.data();
        qsizetype n = nome.size();
        for (; n >= 8; p += 8, n -= 8) {
            quint64 w;
            std::memcpy(&w, p, 8);
            h = (h ^ w) * 0xd6e8feb86659fd93ULL;
            h ^= h >> 29;
        }
        if (n > 0) {
            h = (h ^ ateOitoBytes(p, n)) * 0xd6e8feb86659fd93ULL;
            h ^= h >> 29;
        }
        h = (h ^ quint64(nome.size())) * 0x9E3779B97F4A7C15ULL;
        return h ^ (h >> 32);
    }

    void cresce()
    {
        std::vector<Slot> antigos(slots_.empty() ? 64 : slots_.size() * 2);
        antigos.swap(slots_);
        mascara_ = slots_.size() - 1;
        for (const Slot& s : antigos) {
            if (!s.usado) continue;
            std::size_t i = s.hash & mascara_;
            while (slots_[i].usado) i = (i + 1) & mascara_;
            slots_[i] = s;
        }
    }

    std::vector<Slot> slots_;
    std::size_t mascara_ = 0;
    qsizetype usados_ = 0;
    QByteArray nomes_;
};

} // namespace verifica
