/*
 * Passes the command line to Run, whose result becomes the process's exit code.
 */
#include "app/App.h"

int main(int argc, char** argv) { return fifteen::app::Run(argc, argv); }
