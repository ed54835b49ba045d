#include "headlessprocess.h"

#include "testpaths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>

HeadlessProcess::HeadlessProcess()
{
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setStandardOutputFile(QProcess::nullDevice());
}

HeadlessProcess::~HeadlessProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString HeadlessProcess::prepare(const QVariantMap &keys)
{
    if (!m_root.isValid())
        return QStringLiteral("no temporary folder");
    QDir().mkpath(m_root.filePath(QStringLiteral("bin")));
    QDir().mkpath(m_root.filePath(QStringLiteral("config")));
    if (!QFile::exists(executable()) && !QFile::copy(TestPaths::console(), executable()))
        return QStringLiteral("cannot copy the console %1").arg(TestPaths::console());
    QSettings ini(configPath(), QSettings::IniFormat);
    for (auto it = keys.begin(); it != keys.end(); ++it)
        ini.setValue(it.key(), it.value());
    ini.sync();
    return ini.status() == QSettings::NoError ? QString() : QStringLiteral("cannot write %1").arg(configPath());
}

bool HeadlessProcess::start(const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("JOURNAL_STREAM"));
    m_process.setProcessEnvironment(env);
    m_error.clear();
    m_process.start(executable(), arguments.isEmpty()
                                      ? QStringList{QStringLiteral("--headless"), QStringLiteral("--config"), configPath()}
                                      : arguments);
    return m_process.waitForStarted(5000);
}

bool HeadlessProcess::startWindowed()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_process.setProcessEnvironment(env);
    m_error.clear();
    m_process.start(executable(), {QStringLiteral("--config"), configPath()});
    return m_process.waitForStarted(5000);
}

QString HeadlessProcess::errorText()
{
    m_error += m_process.readAllStandardError();
    return QString::fromUtf8(m_error);
}

bool HeadlessProcess::waitForError(const QString &text, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!errorText().contains(text)) {
        if (deadline.hasExpired())
            return false;
        if (m_process.state() == QProcess::NotRunning) {
            return errorText().contains(text);
        }
        m_process.waitForReadyRead(int(qMin<qint64>(200, deadline.remainingTime())));
    }
    return true;
}

quint16 HeadlessProcess::metricsPort()
{
    static const QRegularExpression line(QStringLiteral("http://[^ ]*:([0-9]+)/metrics"));
    return quint16(line.match(errorText()).captured(1).toUInt());
}

quint16 HeadlessProcess::serveMetrics(const QString &linkPath, int timeoutMs)
{
    const QString failed = prepare({{QStringLiteral("Settings/COM"), linkPath},
                                    {QStringLiteral("Settings/AnalyseAtStart"), 0},
                                    {QStringLiteral("Metrics/Listen"), QStringLiteral("127.0.0.1:0")}});
    if (!failed.isEmpty()) {
        m_error += failed.toUtf8();
        return 0;
    }
    if (!start() || !waitForError(QStringLiteral("Connected to"), timeoutMs))
        return 0;
    return metricsPort();
}

int HeadlessProcess::terminate(int timeoutMs)
{
    if (m_process.state() == QProcess::NotRunning)
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    m_process.terminate();
    if (!m_process.waitForFinished(timeoutMs)) {
        m_process.kill();
        m_process.waitForFinished(5000);
        return -1;
    }
    errorText();
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}
