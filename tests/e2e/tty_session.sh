#!/bin/sh
# Helpers for driving the built program in a terminal through tmux.
# Each test sources this file, then calls start_session, send, wait_for and screen.
set -eu
VEXOLAN=${VEXOLAN:?path of the built program}
SESSION="vx-e2e"
EXITFILE=$(mktemp)
WORKDIR=$(mktemp -d)
# Every session gets a server of its own on a socket of its own: a server that is still going
# away after kill-server must never be the one a new session reaches.
SOCKETS=$(mktemp -d)
SESSIONS=0
TMUX_SOCKET=

tm() { tmux -S "$TMUX_SOCKET" "$@"; }

cleanup() {
    for socket in "$SOCKETS"/*; do
        [ -S "$socket" ] && tmux -S "$socket" kill-server 2>/dev/null || true
    done
    rm -rf "$EXITFILE" "$WORKDIR" "$SOCKETS"
}
trap cleanup EXIT

# start_session COLS ROWS [ARGUMENTS]: the program in a terminal of that size, with arguments
# that hold no blanks or quotes; its exit code lands in EXITFILE.
start_session() {
    : >"$EXITFILE"
    SESSIONS=$((SESSIONS + 1))
    TMUX_SOCKET="$SOCKETS/server-$SESSIONS"
    cols=$1 rows=$2
    shift 2
    tm new-session -d -s "$SESSION" -x "$cols" -y "$rows" \
        "cd '$WORKDIR' && TERM=xterm-256color PM_DISPLAY=tty '$VEXOLAN' $*; echo \$? >'$EXITFILE'; sleep 60"
}

send() { tm send-keys -t "$SESSION" "$@"; }

screen() { tm capture-pane -p -t "$SESSION"; }

# wait_until TRIES MESSAGE COMMAND...: runs COMMAND every 0.1 seconds until it succeeds; after
# TRIES failures it prints MESSAGE and the screen and fails the test.
wait_until() {
    tries=$1 message=$2
    shift 2
    i=0
    until "$@"; do
        i=$((i + 1))
        if [ "$i" -gt "$tries" ]; then
            echo "$message" >&2
            screen >&2
            exit 1
        fi
        sleep 0.1
    done
}

shows() { screen | grep -qF -- "$1"; }
hides() { ! shows "$1"; }
has_exited() { [ -s "$EXITFILE" ]; }

# wait_for TEXT: until the screen shows TEXT, for at most 10 seconds.
wait_for() { wait_until 100 "timed out waiting for: $1" shows "$1"; }

# wait_gone TEXT: until the screen no longer shows TEXT.
wait_gone() { wait_until 100 "still showing: $1" hides "$1"; }

# wait_exit CODE: until the program has ended with CODE.
wait_exit() {
    wait_until 100 "program did not end" has_exited
    code=$(cat "$EXITFILE")
    [ "$code" = "$1" ] || { echo "exit code $code, wanted $1" >&2; exit 1; }
}

# file_dialog ITEM KEY TITLE: the File menu's ITEM, chosen by KEY, until its dialog TITLE shows.
file_dialog() {
    send M-f
    wait_for "$1"
    send "$2"
    wait_for "$3"
}

expect_line() {
    screen | grep -qE -- "$1" || { echo "no line matching: $1" >&2; screen >&2; exit 1; }
}
