// The floor of a command's start: a QtCore program that prints its one argument, as a small
// tool answers one input.
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out << QCoreApplication::arguments().value(1) << "\n";
    return 0;
}
