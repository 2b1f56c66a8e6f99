#pragma once
// The shell's services for the areas below it (see base/shell.h), installed
// for the run by start-up and removed again at shutdown.

void Install_shell_services();
void Remove_shell_services();
