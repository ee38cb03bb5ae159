#pragma once
// A store header reaching up into the shell: the check must refuse it.
#include "shell/list_commands.h"
