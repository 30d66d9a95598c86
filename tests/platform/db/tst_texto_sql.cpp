// SQL text handling that needs no database: parameters and the engine rewrite.
#include "platform/db/Dialect.h"
#include "platform/db/TextoSql.h"

#include <QTest>

// Checks three rewrites of SQL text: named parameters into positional marks, names and functions
// into each engine's form, and the replacement of a statement's final ORDER BY. What they share is
// the need to tell code from literals, quoted names and comments, so many rows hold lookalikes
// that must come through untouched. Expected texts are compared character by character, spaces and
// line breaks included.
class TstTextoSql : public QObject {
    Q_OBJECT
private slots:
    void parametros_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("nomes");
        QTest::newRow("simples") << "SELECT * FROM T WHERE A = :a AND B = :B" << "SELECT * FROM T WHERE A = ? AND B = ?"
                                 << QStringList{"A", "B"};
        // Positional marks carry no name, so a repeated parameter is listed once per occurrence,
        // in order; the binding code relies on that to fill every mark. Names are put in upper
        // case.
        QTest::newRow("repetido") << "x = :id OR y = :id" << "x = ? OR y = ?" << QStringList{"ID", "ID"};
        QTest::newRow("literal") << "SELECT ':nao', \"a:b\" FROM T WHERE c = :sim"
                                 << "SELECT ':nao', \"a:b\" FROM T WHERE c = ?" << QStringList{"SIM"};
        // The doubled apostrophe does not close the literal. If it did, :x would be taken for a
        // parameter.
        QTest::newRow("apostrofo dobrado") << "SELECT 'it''s :x' || :y" << "SELECT 'it''s :x' || ?" << QStringList{"Y"};
        // The double colon is a PostgreSQL cast, so neither colon starts a parameter.
        QTest::newRow("cast pg") << "SELECT a::text, :p" << "SELECT a::text, ?" << QStringList{"P"};
        // The line comment ends at the line break and the block comment at its closing mark; only
        // :c, after both, counts.
        QTest::newRow("comentarios") << "SELECT 1 -- :a\n/* :b */ + :c" << "SELECT 1 -- :a\n/* :b */ + ?"
                                     << QStringList{"C"};
        QTest::newRow("numerico") << "WHERE K = :1" << "WHERE K = ?" << QStringList{"1"};
        QTest::newRow("OLD_") << "WHERE ID = :OLD_ID" << "WHERE ID = ?" << QStringList{"OLD_ID"};
    }
    void parametros()
    {
        QFETCH(QString, sql);
        QFETCH(QString, texto);
        QFETCH(QStringList, nomes);
        const db::SqlPosicional p = db::paraPosicional(sql);
        QCOMPARE(p.texto, texto);
        QCOMPARE(p.nomes, nomes);
    }

    void traducao_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("sqlite");
        QTest::addColumn<QString>("postgres");
        // SQLite drops the schema prefix and PostgreSQL keeps it.
        QTest::newRow("esquema") << "SELECT * FROM KELMA_FIS.EMPRESA E" << "SELECT * FROM EMPRESA E"
                                 << "SELECT * FROM KELMA_FIS.EMPRESA E";
        // The schema and the table name after it go to upper case, but the alias keeps its case.
        // `E.CODIGO` also has a dot, yet E is no schema, so it stays.
        QTest::newRow("coluna qualificada") << "SELECT E.CODIGO FROM kelma_fis.empresa e"
                                            << "SELECT E.CODIGO FROM EMPRESA e"
                                            << "SELECT E.CODIGO FROM KELMA_FIS.EMPRESA e";
        // Package and routine are joined by two underscores into one name, and the parentheses
        // that the call lacks are added.
        QTest::newRow("rotina sem parenteses") << "select KELMA.PKG_KELMA.Get_Empresa EMPRESA from dual"
                                               << "select PKG_KELMA__GET_EMPRESA() EMPRESA from dual"
                                               << "select KELMA.PKG_KELMA__GET_EMPRESA() EMPRESA from dual";
        // Parentheses are found even after a space, so no second pair is added.
        QTest::newRow("rotina com argumentos") << "SELECT KELMA_FIS.PKG_CONTA_CONTABIL.NIVEL (:c)"
                                               << "SELECT PKG_CONTA_CONTABIL__NIVEL (:c)"
                                               << "SELECT KELMA_FIS.PKG_CONTA_CONTABIL__NIVEL (:c)";
        QTest::newRow("funcao de esquema") << "SELECT KELMA.SO_NUMERO(X)" << "SELECT SO_NUMERO(X)"
                                           << "SELECT KELMA.SO_NUMERO(X)";
        // This one table moves to the engine's temporary schema instead of following the general
        // prefix rule.
        QTest::newRow("lista de valores") << "IN (SELECT NUMERO FROM KELMA.CLAUSULA_IN WHERE CHAVE = 3)"
                                          << "IN (SELECT NUMERO FROM temp.CLAUSULA_IN WHERE CHAVE = 3)"
                                          << "IN (SELECT NUMERO FROM pg_temp.clausula_in WHERE CHAVE = 3)";
        QTest::newRow("sysdate") << "SELECT SYSDATE Data FROM DUAL" << "SELECT datetime('now', 'localtime') Data FROM DUAL"
                                 << "SELECT LOCALTIMESTAMP(0) Data FROM DUAL";
        QTest::newRow("literal intacto") << "SELECT 'KELMA_FIS.EMPRESA SYSDATE' FROM DUAL"
                                         << "SELECT 'KELMA_FIS.EMPRESA SYSDATE' FROM DUAL"
                                         << "SELECT 'KELMA_FIS.EMPRESA SYSDATE' FROM DUAL";
        // The name matches a schema, but the colon before it makes it a parameter, so it must not
        // be rewritten.
        QTest::newRow("parametro intacto") << "WHERE X = :KELMA_FIS" << "WHERE X = :KELMA_FIS" << "WHERE X = :KELMA_FIS";
    }
    void traducao()
    {
        QFETCH(QString, sql);
        QFETCH(QString, sqlite);
        QFETCH(QString, postgres);
        // A `Dialect` is built from the engine alone, so both translations are checked in each run
        // without a connection.
        QCOMPARE(db::Dialect(db::Motor::SQLite).traduz(sql), sqlite);
        QCOMPARE(db::Dialect(db::Motor::PostgreSQL).traduz(sql), postgres);
    }

    void ordenacao()
    {
        const QString base = "SELECT A, B FROM T\nWHERE 1 = 1";
        const QString uma = db::reescreveOrdenacao(base, "\"A\"");
        QCOMPARE(uma, base + "\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"A\"");
        // Feeds the first result back in: the marked section is replaced rather than appended,
        // leaving one ORDER BY and one set of markers.
        const QString duas = db::reescreveOrdenacao(uma, "\"B\"");
        QCOMPARE(duas.count("ORDER BY \""), 1);
        QVERIFY(duas.endsWith("ORDER BY \"B\""));
        QCOMPARE(duas.count("/* Clausula WHERE */"), 1);
        // A marker on the first line is not a trailing section: it stays.
        const QString primeira = db::reescreveOrdenacao("/* Clausula ORDER BY */ SELECT 1", "\"X\"", {}, false);
        QVERIFY(primeira.startsWith("/* Clausula ORDER BY */ SELECT 1\n"));
    }

    // A statement's own trailing ORDER BY gives way to the title's; one inside a
    // sub-query, a literal or a comment is not the statement's.
    void ordenacaoPropria_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("esperado");
        // The cut starts at the word ORDER, so the space before it remains; that is why the
        // expected text has a space before the line break.
        QTest::newRow("própria") << "SELECT A FROM T WHERE X = 1 ORDER BY A, B DESC"
                                 << "SELECT A FROM T WHERE X = 1 \n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"C\"";
        QTest::newRow("minúsculas em outra linha") << "SELECT A FROM T\norder\n  by A"
                                                   << "SELECT A FROM T\n\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"C\"";
        // The ORDER BY sits inside parentheses and belongs to the sub-query, so the new one is
        // added after it.
        QTest::newRow("sub-consulta") << "SELECT A FROM (SELECT A FROM T ORDER BY A) Q"
                                      << "SELECT A FROM (SELECT A FROM T ORDER BY A) Q\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"C\"";
        // The added section must begin on a new line; on the same line, the trailing comment would
        // swallow it.
        QTest::newRow("literal e comentário") << "SELECT 'ORDER BY' AS \"ORDER BY\" FROM T -- ORDER BY A"
                                              << "SELECT 'ORDER BY' AS \"ORDER BY\" FROM T -- ORDER BY A\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"C\"";
        // "BORDER BY_X" contains the letters of ORDER BY, so both words must match whole, not as
        // parts of longer names.
        QTest::newRow("nome que contém ORDER") << "SELECT BORDER BY_X FROM T"
                                               << "SELECT BORDER BY_X FROM T\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"C\"";
    }
    void ordenacaoPropria()
    {
        QFETCH(QString, sql);
        QFETCH(QString, esperado);
        const QString uma = db::reescreveOrdenacao(sql, "\"C\"");
        QCOMPARE(uma, esperado);
        // Clicking again replaces only the marked section.
        QCOMPARE(db::reescreveOrdenacao(uma, "\"C\""), esperado);
    }
};

QTEST_APPLESS_MAIN(TstTextoSql)
#include "tst_texto_sql.moc"
