# A throw-away PostgreSQL cluster on 127.0.0.1 and a free port, for the tests.
# start_test_postgres exports SHTATORIA_PG_SERVER, _USER, _PASSWORD, _DRIVER and _LOG (the
# server's log file); stop_test_postgres removes the cluster again.

PG_TMP=""

free_port() {
    local p
    while :; do
        p=$((20000 + RANDOM % 40000))
        # Nothing answers on a free port.
        if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then
            echo "$p"
            return
        fi
    done
}

start_test_postgres() {
    local bindir
    bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
    if [ -z "$bindir" ]; then
        echo "PostgreSQL is not installed" >&2
        return 1
    fi
    PG_TMP=$(mktemp -d /tmp/shtatoria-pg.XXXXXX)
    chmod 755 "$PG_TMP"
    local port
    local password
    password=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
    printf '%s\n' "$password" > "$PG_TMP/pwfile"

    local run=()
    if [ "$(id -u)" -eq 0 ]; then
        # initdb refuses to run as root: the cluster belongs to the postgres user.
        chown postgres "$PG_TMP" "$PG_TMP/pwfile"
        run=(runuser -u postgres --)
    fi
    "${run[@]}" "$bindir/initdb" -D "$PG_TMP/data" -U postgres --auth=scram-sha-256 --pwfile="$PG_TMP/pwfile" \
        -E UTF8 --locale=C.UTF-8 >"$PG_TMP/initdb.log" 2>&1 || { cat "$PG_TMP/initdb.log" >&2; return 1; }
    rm -f "$PG_TMP/pwfile"
    PG_BINDIR=$bindir
    PG_RUN=("${run[@]}")
    # Another cluster (a second test run on this machine) may take the port between the
    # check and the start: try a few free ports before giving up.
    local attempt started=""
    for attempt in 1 2 3 4 5; do
        port=$(free_port)
        if "${run[@]}" "$bindir/pg_ctl" -D "$PG_TMP/data" -l "$PG_TMP/server.log" -w \
            -o "-c listen_addresses=127.0.0.1 -p $port -k $PG_TMP -c max_connections=200 -c fsync=off" start >/dev/null; then
            started=1
            break
        fi
    done
    if [ -z "$started" ]; then
        cat "$PG_TMP/server.log" >&2
        stop_test_postgres
        return 1
    fi
    export SHTATORIA_PG_SERVER="127.0.0.1,$port"
    export SHTATORIA_PG_USER=postgres
    export SHTATORIA_PG_PASSWORD="$password"
    export SHTATORIA_PG_DRIVER="PostgreSQL Unicode"
    export SHTATORIA_PG_LOG="$PG_TMP/server.log"
    echo "Test PostgreSQL cluster on 127.0.0.1:$port"
}

stop_test_postgres() {
    [ -n "$PG_TMP" ] || return 0
    if [ -n "${PG_BINDIR:-}" ]; then
        "${PG_RUN[@]}" "$PG_BINDIR/pg_ctl" -D "$PG_TMP/data" -m immediate stop >/dev/null 2>&1 || true
    fi
    rm -rf "$PG_TMP"
    PG_TMP=""
}
