#pragma once

#include <QString>

namespace sped {

// A work file beside its target, created exclusively under a name no one else
// holds: the model's name with six random characters before its extension
// ("ECD_BKP.txt" → "ECD_BKP_a1B2c3.txt"). Two runs aimed at one target, or a
// person's own file of the model's name, can never meet in it. The descriptor
// is open for writing; the file starts empty with permissions for its owner only.
struct ArquivoNovo {
    QString caminho;
    int descritor = -1;
};
ArquivoNovo CriaArquivoNovo(const QString& modelo);

// Makes the finished work file durable (fsync), gives it the permissions of the
// target it replaces (those of a new file when there is none), renames it over
// the target in one step and syncs the folder. Raises with the system's reason;
// the target then stays as it was.
void PublicaSobre(const QString& trabalho, const QString& alvo);

} // namespace sped
