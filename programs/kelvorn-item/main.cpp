// kelvorn-item: the item files of the editor from the shell, one command per job.

#include "programs/kelvorn-item/run_program.h"

int main(int argc, char** argv) { return kelvorn::cli::RunKelvornItem(argc, argv); }
