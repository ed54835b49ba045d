#include "startoptions.h"

#include <QCommandLineParser>
#include <QFileInfo>

StartOptions StartOptions::parse(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    const QCommandLineOption headless(QStringLiteral("headless"));
    const QCommandLineOption config(QStringLiteral("config"), QString(), QStringLiteral("FILE"));
    parser.addOption(headless);
    parser.addOption(config);
    const bool parsed = parser.parse(arguments);

    StartOptions options;
    options.headless = parser.isSet(headless);
    // Unknown options are Qt's own; a known one used wrongly is an error.
    if (!parsed && parser.unknownOptionNames().isEmpty()) {
        options.error = parser.errorText();
        return options;
    }
    options.configNamed = parser.isSet(config);
    if (!options.configNamed)
        return options;
    const QFileInfo named(parser.value(config));
    options.configPath = named.absoluteFilePath();
    if (!named.isFile())
        options.error = tr("The configuration file %1 does not exist.").arg(options.configPath);
    return options;
}
