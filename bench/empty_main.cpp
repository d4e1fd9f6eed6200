// An empty C++ program: the start-up floor velmaro-cli's start is measured
// against (bench/cli_start.sh).
int main() { return 0; }
