#include "shell/setup/restore_defaults.h"

void on_restore_defaults_menu(bool) {}
void on_restore_defaults_yes(platform::Dialog&, int, platform::DialogEvent) {}
