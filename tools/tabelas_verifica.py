#!/usr/bin/env python3
"""Writes the checker's layout tables (src/verifica/TabelasVerifica.cpp) from the tax authority's
layout tables: per record its level and parent, per field its name, kind, size, decimals, the fixed
values the table lists and the names of its validation rules; and the names of every rule the ECD
manual gives.

    tools/tabelas_verifica.py /work/shared/layouts

Run it again when a layout changes; the file it writes is not edited by hand.
"""
import ast
import csv
import pathlib
import re
import sys

RAIZ = pathlib.Path(__file__).resolve().parent.parent

# Faults of the extracted tables (the same as tools/tamanhos_leiaute.py corrects).
NOMES = {"9099": "9990"}
QUANTOS = {("ECD", "9999"): 2}
# Records whose field list is declared inside the file (by I510): only the record itself is checked.
LIVRES = {"I550", "I555"}
# Records the extracted tables list without fields: the ECF's 9990 (printed as "9099").
FALTANTES = {("ECF", "9990"): [("REG", "C", 4, 0, "9990", "", True), ("QTD_LIN_9", "I", 0, 0, "", "", True)]}
# Value lists the extraction cut short: the ECD's I200 names "X" (late entry) in its description.
VALORES = {("ECD", "I200", "IND_LCTO"): "N|E|X"}
# Records the extracted tables leave out: the 0010 ECF's M990, after the last record of block M.
SEM_REGISTRO = {("ECF", "M990"): [("REG", "C", 4, 0, "M990", "", True), ("QTD_LIN", "I", 0, 0, "", "", True)]}
# Fields a later edition of a layout added and the extracted table predates: layout 10's 0020 took the option
# for the new transfer-pricing rules in calendar year 2023 (the year layout 10 serves) in its December 2023
# update, as the 0011 table still lists it.
ACRESCIMOS = {("ECF", "0010", "0020"): [("IND_PR_TRANSF", "C", 1, 0, "S|N", "", True)]}


def tamanho(texto):
    numeros = re.findall(r"\d+", texto or "")
    if not numeros or "mega" in (texto or ""):
        return 0
    return max(int(n) for n in numeros)


def tipo(campo):
    """C text, N digits, I integer, V unsigned amount, S signed amount, D date DDMMYYYY."""
    t, spec = campo["type"], campo["spec_type"]
    decimais = int(campo["decimal"]) if campo["decimal"].strip().isdigit() else 0
    if t == "date":
        return "D", 0
    if spec == "NS":
        return "S", decimais
    if t == "float" or (spec == "N" and decimais):
        return "V", decimais
    if t == "int":
        return "I", 0
    if spec == "N":
        return "N", 0
    return "C", 0


def valores(texto):
    """The fixed values as "A|B", or "" when the table lists none or lists a range or a rule."""
    if not texto:
        return ""
    lista = ast.literal_eval(texto)
    if any(re.search(r"[\[\]a-z ]", v) for v in lista):
        return ""
    return "|".join(lista)


def registros(pasta, arquivo, versao=""):
    ordem = []
    with open(pasta / "registers.csv", encoding="utf-8") as f:
        for linha in csv.DictReader(f):
            ordem.append((NOMES.get(linha["code"], linha["code"]), int(linha["level"]), linha["required"] == "True"))
    campos = {}
    with open(pasta / "fields.csv", encoding="utf-8") as f:
        for linha in csv.DictReader(f):
            reg = NOMES.get(linha["register"], linha["register"])
            lista = campos.setdefault(reg, [("REG", "C", 4, 0, reg, "", True)])
            if len(lista) >= QUANTOS.get((arquivo, reg), 10**6):
                continue
            assert int(linha["index"]) == len(lista) + 1, (reg, linha["index"])
            k, dec = tipo(linha)
            regras = " ".join(ast.literal_eval(linha["rules"])) if linha.get("rules") else ""
            nome = re.sub(r"\s+", "", linha["code"])
            lista.append((nome, k, tamanho(linha["length"]), dec,
                          VALORES.get((arquivo, reg, nome), valores(linha["values"])), regras, linha["required"] == "True"))
    for (a, v, reg), lista in ACRESCIMOS.items():
        if a == arquivo and v == versao and reg in campos:
            campos[reg] = campos[reg] + lista
    for (a, reg), lista in FALTANTES.items():
        if a == arquivo and reg not in campos:
            campos[reg] = lista
    for (a, reg), lista in SEM_REGISTRO.items():
        if a == arquivo and reg not in [r for r, _, _ in ordem]:
            ultimo = max(i for i, (r, _, _) in enumerate(ordem) if r[0] == reg[0])
            ordem.insert(ultimo + 1, (reg, 1, True))
            campos[reg] = lista
    saida = []
    pilha = {}
    for reg, nivel, _ in ordem:
        pai = pilha.get(nivel - 1, "") if nivel > 0 else ""
        pilha[nivel] = reg
        saida.append((reg, pai, nivel, reg in LIVRES, campos.get(reg, [])))
    return saida


def regras_do_manual(pasta):
    """Every rule name of the manual: the names its field tables give and those its text gives,
    rejoined where the text breaks a name across lines; a fragment of a longer name is dropped."""
    nomes = set()
    with open(pasta / "fields.csv", encoding="utf-8") as f:
        for linha in csv.DictReader(f):
            if linha.get("rules"):
                nomes |= set(ast.literal_eval(linha["rules"]))
    texto = (pasta / "manual.txt").read_text(encoding="utf-8")
    for _ in range(3):
        texto = re.sub(r"(REGRA_[A-Z0-9_]*_)[ \t]*\n[ \t]*([A-Z][A-Z0-9_]*)", r"\1\2", texto)
    # A name of the text counts where the text names it whole: defined ("REGRA_X: ..."), cited
    # ("[REGRA_X]", “REGRA_X”) or in the table of general rules ("02  REGRA_X  ..."). The rejoining above
    # also glues a name broken inside a table cell to a word of the next column; such a
    # fragment ("REGRA_CNPJ_I") is never named whole and is dropped.
    do_texto = set(re.findall(r"(REGRA_[A-Z0-9_]*[A-Z0-9])[ \t]*:", texto))
    do_texto |= set(re.findall(r"\[(REGRA_[A-Z0-9_]*[A-Z0-9])\]", texto))
    do_texto |= set(re.findall(r"“(REGRA_[A-Z0-9_]*[A-Z0-9])”", texto))
    do_texto |= set(re.findall(r"^[ \t]*(?:\d\d[ \t]+)?(REGRA_[A-Z0-9_]*[A-Z0-9])(?:[ \t]{2,}|[ \t]*$| RTF)", texto, re.M))
    todos = nomes | do_texto
    return sorted(n for n in todos
                  if n in nomes or not any(o != n and o.startswith(n) for o in todos))


def cpp_texto(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def tabela(nome, arquivo, versao, regs):
    linhas = [f"const TabelaLeiaute& {nome}()", "{", "    static const TabelaLeiaute t{",
              f"        {cpp_texto(arquivo)}, {cpp_texto(versao)},", "        {"]
    for reg, pai, nivel, livre, campos in regs:
        itens = ", ".join(
            f"{{{cpp_texto(n)}, '{k}', {t}, {d}, {cpp_texto(v)}, {cpp_texto(r)}, {'true' if o else 'false'}}}"
            for n, k, t, d, v, r, o in campos)
        linhas.append(f"            {{{cpp_texto(reg)}, {cpp_texto(pai)}, {nivel}, {'true' if livre else 'false'}, {{{itens}}}}},")
    linhas += ["        },", "        true};", "    return t;", "}", ""]
    return "\n".join(linhas)


def main():
    leiautes = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "/work/shared/layouts")
    partes = [
        tabela("tabelaEcd900", "ECD", "9.00", registros(leiautes / "ecd-9.00", "ECD")),
        tabela("tabelaEcf0010", "ECF", "0010", registros(leiautes / "ecf-0010", "ECF", "0010")),
        tabela("tabelaEcf0011", "ECF", "0011", registros(leiautes / "ecf-0011", "ECF", "0011")),
    ]
    nomes = regras_do_manual(leiautes / "ecd-9.00")
    partes.append("const std::vector<const char*>& regrasDoManualEcd()\n{\n    static const std::vector<const char*> r{\n"
                  + "".join(f"        {cpp_texto(n)},\n" for n in nomes) + "    };\n    return r;\n}\n")
    texto = ("// Generated by tools/tabelas_verifica.py from the tax authority's layout tables: do not edit.\n"
             '#include "verifica/TabelasVerifica.h"\n\nnamespace verifica {\n\n'
             + "\n".join(partes) + "\n} // namespace verifica\n")
    (RAIZ / "src/verifica/TabelasVerifica.cpp").write_text(texto, encoding="utf-8")
    print(len(nomes), "rule names")


if __name__ == "__main__":
    main()
