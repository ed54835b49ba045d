/*
 * Parses and runs one control line against the simulated device, and splits a byte buffer into
 * lines for it; the standard-input and socket channels both go through executeLines().
 */
#include "controlinterpreter.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace {

const QByteArray kOk = QByteArrayLiteral("ok");

QByteArray errorLine(const QString &message)
{
    return QByteArrayLiteral("error: ") + message.toUtf8();
}

} // namespace

ControlInterpreter::Result ControlInterpreter::execute(const QString &line)
{
    const QString text = line.trimmed();
    if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
        return {};

    // The command is the text before the first whitespace; when there is none, left(-1) gives the
    // whole text. The rest is trimmed and split into args, e.g. "fault P10 late:300" gives P10 and
    // late:300.
    const int space = text.indexOf(QRegularExpression(QStringLiteral("\\s")));
    const QString command = text.left(space);
    const QString rest = space < 0 ? QString() : text.mid(space + 1).trimmed();
    const QStringList args = rest.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);

    if (command == QLatin1String("fault")) {
        if (args.size() != 2)
            return {errorLine(QStringLiteral("usage: fault KEY MODE"))};
        QString error;
        const std::optional<Fault> fault = Fault::parse(args.at(1), &error);
        // The mode is parsed before the key is set; a bad mode or a bad key fills `error`, which
        // becomes the answer.
        if (!fault || !m_device.faults().set(args.at(0).toLatin1(), *fault, &error))
            return {errorLine(error)};
        return {kOk};
    }
    // clear with arguments does not match here and ends up as an unknown command; silenceFor(0)
    // ends any silent period.
    if (command == QLatin1String("clear") && args.isEmpty()) {
        m_device.faults().clear();
        m_device.silenceFor(0);
        return {kOk};
    }
    if (command == QLatin1String("silence")) {
        bool ok = false;
        // Zero is accepted; a wrong argument count or an unreadable number leaves ok false.
        const double seconds = args.size() == 1 ? args.at(0).toDouble(&ok) : 0.0;
        if (!ok || seconds < 0)
            return {errorLine(QStringLiteral("usage: silence SECONDS"))};
        m_device.silenceFor(seconds);
        return {kOk};
    }
    if (command == QLatin1String("set")) {
        QJsonParseError parseError;
        // The raw rest is parsed rather than args, so spaces inside the JSON survive.
        const QJsonDocument doc = QJsonDocument::fromJson(rest.toUtf8(), &parseError);
        if (!doc.isObject())
            return {errorLine(QStringLiteral("set expects a JSON object"))};
        QString error;
        if (!m_device.state().merge(doc.object(), &error))
            return {errorLine(error)};
        return {kOk};
    }
    if (command == QLatin1String("dump") && args.isEmpty())
        return {QJsonDocument(m_device.state().toJson()).toJson(QJsonDocument::Compact)};
    if (command == QLatin1String("quit") && args.isEmpty())
        return {kOk, true};

    return {errorLine(QStringLiteral("unknown command \"%1\" (fault, clear, silence, set, dump, quit)")
                          .arg(text))};
}

bool ControlInterpreter::executeLines(QByteArray *pending,
                                      const std::function<void(const QByteArray &)> &answer)
{
    int newline;
    while ((newline = pending->indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(pending->left(newline));
        pending->remove(0, newline + 1);
        const Result result = execute(line);
        // Blank and comment lines give empty output and so get no answer at all.
        if (!result.output.isEmpty())
            answer(result.output + '\n');
        if (result.quit)
            return true;
    }
    return false;
}
