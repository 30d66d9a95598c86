// Tables of the schemas KELMA, KELMA_FIN, KELMA_GER and KELMA_MAT, and the
// companies and branches of KELMA_FIS that everything else hangs on.
#include "platform/suite/Ddl.h"
#include "platform/suite/Tabelas.h"

namespace suite {

void criaTabelasKelma()
{
    // KELMA.KELMA_SESSION, where the host writes its parameters before handing the
    // connection over, is a table of each connection, made when it opens (db::Dialect).
    ddl::tabela(QStringLiteral("KELMA.CONFIG_KELMA"), {
        "ID_CONFIG_KELMA {INT} NOT NULL PRIMARY KEY",
        "MASCARA_CNPJ VARCHAR(30)",
        "MASCARA_CPF VARCHAR(30)"});
    // Restrictions per database user; no row means no restriction.
    ddl::tabela(QStringLiteral("KELMA.RESTRICAO_USUARIO"), {
        "USUARIO VARCHAR(60) NOT NULL PRIMARY KEY",
        "NO_INSERT {INT}",
        "NO_UPDATE {INT}",
        "NO_DELETE {INT}"});
    // Companies a user may see; a user without rows sees every company.
    ddl::tabela(QStringLiteral("KELMA.USUARIO_EMPRESA"), {
        "USUARIO VARCHAR(60) NOT NULL",
        "CODIGO_EMPRESA {INT} NOT NULL",
        "PRIMARY KEY (USUARIO, CODIGO_EMPRESA)"});
    // Raw database error texts (LIKE patterns, tried by priority) and their messages.
    ddl::tabela(QStringLiteral("KELMA.MENSAGEM_ERRO_BANCO"), {
        "PRIORIDADE {INT} NOT NULL PRIMARY KEY",
        "PADRAO VARCHAR(200) NOT NULL",
        "MENSAGEM VARCHAR(1000) NOT NULL"});
    // State-registration masks per state and number of digits ('9' = a digit).
    ddl::tabela(QStringLiteral("KELMA.MASCARA_INSCRICAO"), {
        "UF VARCHAR(2) NOT NULL",
        "DIGITOS {INT} NOT NULL",
        "MASCARA VARCHAR(30) NOT NULL",
        "PRIMARY KEY (UF, DIGITOS)"});

    ddl::tabela(QStringLiteral("KELMA_MAT.ESTADO"), {
        "UF VARCHAR(2) NOT NULL PRIMARY KEY",
        "NOME VARCHAR(60)",
        "CODIGO_IBGE {INT}"});
    ddl::tabela(QStringLiteral("KELMA_FIN.CIDADE"), {
        "ID_CIDADE {INT} NOT NULL PRIMARY KEY",
        "NOME VARCHAR(100)",
        "UF VARCHAR(2)",
        "CODIGO_MUNICIPIO_IBGE {INT}"});
    ddl::tabela(QStringLiteral("KELMA_FIN.CEP"), {
        "CEP VARCHAR(9) NOT NULL PRIMARY KEY",
        "CODIGO_CIDADE {INT} REFERENCES KELMA_FIN.CIDADE (ID_CIDADE)",
        "LOGRADOURO VARCHAR(150)"});
    ddl::tabela(QStringLiteral("KELMA_GER.OBJETO_CUSTO"), {
        "CODIGO_OBJETO_CUSTO {INT} NOT NULL PRIMARY KEY",
        "DESCRICAO VARCHAR(100)",
        "DATA_CRIACAO {DATE}"});

    ddl::tabela(QStringLiteral("KELMA_FIS.PAIS"), {
        "ID_PAIS {INT} NOT NULL PRIMARY KEY",
        "CODIGO_PAIS VARCHAR(5)",
        "CODIGO_SISCOMEX {INT}",
        "DESCRICAO VARCHAR(100)",
        "CODIGO_BACEN {INT}"});
    ddl::tabela(QStringLiteral("KELMA_FIS.EMPRESA"), {
        "CODIGO_EMPRESA {INT} NOT NULL PRIMARY KEY",
        "RAZAO_SOCIAL VARCHAR(150) NOT NULL",
        "NOME_FANTASIA VARCHAR(100)",
        "LOGOTIPO {BLOB}",
        "CGC VARCHAR(20){CODE}",
        "TIPO_PESSOA VARCHAR(1)",
        "INSCRICAO_ESTADUAL VARCHAR(20)",
        "INSCRICAO_MUNICIPAL VARCHAR(20)",
        "UF VARCHAR(2)",
        "CEP VARCHAR(9)",
        "CIDADE VARCHAR(100)",
        "ENDERECO VARCHAR(150)",
        "NUMERO VARCHAR(10)",
        "BAIRRO VARCHAR(60)",
        "E_MAIL VARCHAR(115)",
        "NUMERO_REGISTRO VARCHAR(20)",
        "DATA_REGISTRO {DATE}",
        "EMPRESA_GRANDE_PORTE {INT}",
        "FORMA_ESCRITURACAO_SPED VARCHAR(1)",
        "NATUREZA_ESTABELECIMENTO VARCHAR(4)",
        "CNAE VARCHAR(10)",
        "ID_PAIS {INT} REFERENCES KELMA_FIS.PAIS (ID_PAIS)"});
    // A branch or an affiliate seen as a company of its own (CODIGO_EMPRESA_FILIAL)
    // under its head office (CODIGO_EMPRESA); ID_FILIAL 0 is the head office itself.
    ddl::tabela(QStringLiteral("KELMA_FIS.FILIAL"), {
        "ID_FILIAL {INT} NOT NULL PRIMARY KEY",
        "CODIGO_EMPRESA {INT} NOT NULL REFERENCES KELMA_FIS.EMPRESA (CODIGO_EMPRESA)",
        "CODIGO_EMPRESA_FILIAL {INT} NOT NULL REFERENCES KELMA_FIS.EMPRESA (CODIGO_EMPRESA)",
        "CODIGO_FILIAL {INT} NOT NULL",
        "COLIGADA {INT} DEFAULT 0 NOT NULL",
        "PADRAO {INT} DEFAULT 1 NOT NULL",
        "ATIVO {INT} DEFAULT 1 NOT NULL"});
    ddl::indice(QStringLiteral("FILIAL_EMPRESA"), QStringLiteral("KELMA_FIS.FILIAL"), QStringLiteral("CODIGO_EMPRESA"));
    ddl::indice(QStringLiteral("FILIAL_EMPRESA_FILIAL"), QStringLiteral("KELMA_FIS.FILIAL"),
                QStringLiteral("CODIGO_EMPRESA_FILIAL"));

    ddl::tabela(QStringLiteral("KELMA_FIS.INCONSISTENCIA_CONTABILIZACAO"), {
        "CODIGO_EMPRESA {INT}",
        "DATA {DATE}",
        "CHAVE VARCHAR(60)",
        "ESPECIE VARCHAR(60)",
        "DOCUMENTO VARCHAR(60)",
        "DESCRICAO_ERRO {TEXT}"});
    // What the online posting collected for the user's failed posting, until
    // GRAVA_INCONSISTENCIA records it or ZERA_INCONSISTENCIA drops it.
    ddl::tabela(QStringLiteral("KELMA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE"), {
        "USUARIO VARCHAR(60) NOT NULL",
        "CODIGO_EMPRESA {INT}",
        "DATA {DATE}",
        "CHAVE VARCHAR(60)",
        "ESPECIE VARCHAR(60)",
        "DOCUMENTO VARCHAR(60)",
        "DESCRICAO_ERRO {TEXT}"});
}

} // namespace suite
