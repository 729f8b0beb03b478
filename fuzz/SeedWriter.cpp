// Writes the seed corpus of every kind as files, one folder a kind, for long libFuzzer runs.
#include "fuzz/FuzzSeeds.h"
#include "fuzz/FuzzTarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

// Writes each kind's seeds to FOLDER/<kind name>/seed-1, seed-2 and so on, and prints the count
// for each kind. Returns 2 on wrong arguments, and 1 on the first folder or file that cannot be
// made or fully written. A kind with no seeds still gets its folder.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: fuzz_seeds FOLDER\n";
        return 2;
    }
    const QDir top(args[1]);
    for (const FuzzTarget::Kind kind : FuzzTarget::AllKinds()) {
        const QString name = QLatin1String(FuzzTarget::Name(kind));
        if (!top.mkpath(name))
            return 1;
        int n = 0;
        for (const QByteArray& seed : FuzzSeeds::Seeds(kind)) {
            QFile file(QDir(top.filePath(name)).filePath(QStringLiteral("seed-%1").arg(++n)));
            if (!file.open(QIODevice::WriteOnly) || file.write(seed) != seed.size())
                return 1;
        }
        QTextStream(stdout) << name << ": " << n << " seeds\n";
    }
    return 0;
}
