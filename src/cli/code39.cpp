// The stavewise command.
#include "cli/Dispatcher.h"
#include "cli/Output.h"

// Hands run() both output streams and returns its result as exit status.
int main(int argc, char** argv) {
    stavewise::cli::Output out(1);
    stavewise::cli::Output err(2);
    return stavewise::cli::run(argc, argv, out, err);
}
