// Compiled into every database test. The PostgreSQL registration of a test
// without a server to run on is skipped (exit code 77, which CTest reports as
// skipped) before Qt Test starts, so it never passes on SQLite under the
// PostgreSQL name.
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace {

const bool motorVerificado = [] {
    if (qEnvironmentVariable("APURACAO_TEST_MOTOR") == QLatin1String("pg") &&
        qEnvironmentVariableIsEmpty("APURACAO_TEST_PG")) {
        std::fputs("APURACAO_TEST_PG não definido: o teste em PostgreSQL foi ignorado.\n", stderr);
        std::fflush(stderr);
        std::_Exit(77);
    }
    return true;
}();

} // namespace
