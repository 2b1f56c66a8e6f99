#pragma once
#include <QString>

// Fills the configuration values from <program_dir>/nimbrel.conf and the
// environment (an environment variable that is set and not empty wins).
void Load_configuration(const QString& program_dir);
