#!/usr/bin/env bash
# Runs the ECF benchmark at scales 1, 10 and 100 on SQLite and then on a
# throw-away PostgreSQL cluster (Unix socket only), one process per scale.
# Usage: bash bench/ecf/executa.sh [build-dir] [scales...]
set -uo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="${1:-$RAIZ/build}"
shift || true
ESCALAS=("${@:-1 10 100}")
ESCALAS=(${ESCALAS[@]})
cmake --build "$BUILD" --target bench_ecf >/dev/null || exit 1
BIN="$BUILD/bench/ecf/bench_ecf"

for e in "${ESCALAS[@]}"; do env -u APURACAO_TEST_PG "$BIN" "$e" 2>/dev/null; done

PGBIN="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"
[ -z "$PGBIN" ] && { echo "PostgreSQL não encontrado" >&2; exit 1; }
PASTA="$(mktemp -d /tmp/apuracao-bench.XXXXXX)"
chmod 755 "$PASTA"
COMO=()
USUARIO="$(id -un)"
if [ "$(id -u)" -eq 0 ]; then
  chown postgres: "$PASTA"
  COMO=(runuser -u postgres --)
  USUARIO=postgres
fi
para() { "${COMO[@]}" "$PGBIN/pg_ctl" -D "$PASTA/dados" -m immediate stop >/dev/null 2>&1 || true; rm -rf "$PASTA"; }
trap para EXIT
"${COMO[@]}" "$PGBIN/initdb" -D "$PASTA/dados" -U "$USUARIO" --auth=trust --encoding=UTF8 --locale=C >/dev/null || exit 1
"${COMO[@]}" "$PGBIN/pg_ctl" -D "$PASTA/dados" -l "$PASTA/servidor.log" -w \
  -o "-c listen_addresses='' -c unix_socket_directories='$PASTA' -c fsync=off -c synchronous_commit=off" start >/dev/null || exit 1
export APURACAO_TEST_PG="postgresql:///postgres?host=$PASTA&user=$USUARIO"
for e in "${ESCALAS[@]}"; do "$BIN" "$e" 2>/dev/null; done
