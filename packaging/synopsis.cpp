// Build tool: prints the manual page's SYNOPSIS section, the lines after ".SH SYNOPSIS", from
// the command-line declarations the program reads its arguments by: the windowed program's
// form first, then each command's, then the program's closing forms, ".br" between entries.
// scripts/update-manpage writes it into docs/tarvelon.1 and checks that the page agrees.
// Usage: synopsis
#include "app/startoptions.h"
#include "cli/commandforms.h"

#include <QStringList>
#include <cstdio>

int main()
{
    QStringList entries{tarvelon::UsageRoff(tarvelon::StartForm())};
    for (const QString& command : tarvelon::cli::CommandNames()) {
        entries << tarvelon::UsageRoff(tarvelon::cli::FindCommand(command)->form);
    }
    for (const tarvelon::CommandLineForm& form : tarvelon::ClosingForms()) {
        entries << tarvelon::UsageRoff(form);
    }
    const QByteArray text = entries.join(QStringLiteral(".br\n")).toUtf8();
    return std::fwrite(text.constData(), 1, size_t(text.size()), stdout) == size_t(text.size()) && std::fflush(stdout) == 0 ? 0 : 1;
}
