/*
 * Writes the device state into the main window's channel table and status fields. Each
 * statusChanged runs show(), which reads every channel's cell, values and flags, then the overall
 * state, the outputs, the 1PPS reading and the mode. Tones map to the shared palettes. The helpers
 * touch a widget only when its text or palette differs, so an unchanged state changes no widget.
 */
#include "statusdisplay.h"

#include "devicestate.h"

#include <QLabel>
#include <QLineEdit>

StatusDisplay::StatusDisplay(const StatusWidgets &widgets, const DeviceState &state, QObject *parent)
    : QObject(parent), w(widgets), m_state(state)
{
    // Nothing is shown until the state signals or show() is called.
    connect(&m_state, &DeviceState::statusChanged, this, &StatusDisplay::show);
}

void StatusDisplay::setCell(QLineEdit *cell, const QString &text, const QPalette &palette)
{
    if (cell->text() != text)
        cell->setText(text);
    if (cell->palette() != palette)
        cell->setPalette(palette);
}

void StatusDisplay::setLabelPalette(QLabel *label, const QPalette &palette)
{
    if (label->palette() != palette)
        label->setPalette(palette);
}

void StatusDisplay::setLabelText(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

const QPalette &StatusDisplay::palette(Tone tone) const
{
    switch (tone) {
    case Tone::Ok: return m_palettes.ok;
    case Tone::Alarm: return m_palettes.alarm;
    case Tone::Progress: return m_palettes.progress;
    case Tone::Idle: break;
    }
    // Tone::Idle, like any value outside the named ones, gets the idle palette.
    return m_palettes.idle;
}

QString StatusDisplay::overallText() const
{
    switch (m_state.overall()) {
    case DeviceState::Overall::Estimation:
        return tr("Initial signal estimation, %1 s").arg(m_state.estimationSeconds());
    case DeviceState::Overall::Synchronised: return tr("Synchronization OK");
    case DeviceState::Overall::NotSynchronised: return tr("No synchronization!");
    case DeviceState::Overall::NoReply: return tr("No reply from the device");
    case DeviceState::Overall::Searching: return tr("Looking for the device...");
    case DeviceState::Overall::NoConnection: break;
    }
    return tr("No connection");
}

const QPalette &StatusDisplay::overallPalette() const
{
    switch (m_state.overall()) {
    case DeviceState::Overall::Estimation: return m_palettes.progress;
    case DeviceState::Overall::Synchronised: return m_palettes.ok;
    case DeviceState::Overall::NotSynchronised: return m_palettes.alarm;
    case DeviceState::Overall::NoReply:
    case DeviceState::Overall::Searching:
    case DeviceState::Overall::NoConnection: break;
    }
    // NoReply, Searching and NoConnection share the grey idle palette.
    return m_palettes.idle;
}

QString StatusDisplay::ppsText(qint32 delay, qint16 available)
{
    if (available == 0)
        return tr("UNAVAILABLE");
    // The delay is read as unsigned nanoseconds: up to 500000000 it is shown as is, and above that
    // one second is taken off, so 999999000 shows as -1000.
    const quint32 ns = quint32(delay);
    const qint64 shown = ns <= 500000000u ? qint64(ns) : qint64(ns) - 1000000000;
    return QString::number(shown);
}

QString StatusDisplay::ppsUnknownText() const
{
    return m_state.isLinkUp() ? tr("— not read yet") : tr("— no connection");
}

void StatusDisplay::show()
{
    const ADJ_STATE &adj = m_state.adjState();
    const VAR_STRUCT &var = m_state.varStruct();
    for (int i = 0; i < 4; ++i) {
        const ChannelState &c = m_state.channel(i);
        // The name cell keeps its text; only its palette follows the channel's tone.
        if (w.name[i]->palette() != palette(c.nameTone))
            w.name[i]->setPalette(palette(c.nameTone));
        setCell(w.stat[i], c.cell.text(), palette(c.cell.tone));
        // 'g' with 4 significant digits shows 0.000123456 as 0.0001235; an empty text blanks a
        // value the state says not to show.
        setLabelText(w.fave[i], c.valuesShown ? QString::number(adj.rfd[i], 'g', 4) : QString());
        setLabelText(w.avar[i], c.adevShown ? QString::number(var.adev[i], 'g', 3) : QString());
        // Values that are not current stay shown, but in the grey dim palette.
        const QPalette &values = c.valuesCurrent ? m_palettes.normalLabel : m_palettes.dimLabel;
        setLabelPalette(w.fave[i], values);
        setLabelPalette(w.avar[i], values);
    }
    setCell(w.overall, overallText(), overallPalette());

    setLabelText(w.offset, m_state.outputShown() ? QString::number(adj.Offset, 'g', 6) : QString());
    setLabelText(w.drift, m_state.outputShown() ? QString::number(adj.Trend, 'g', 6) : QString());
    const QPalette &output = m_state.outputCurrent() ? m_palettes.normalLabel : m_palettes.dimLabel;
    setLabelPalette(w.offset, output);
    setLabelPalette(w.drift, output);

    const PpsReading &pps = m_state.pps();
    // pps.status[1] is passed as the availability; when the reading is not to be shown, the label
    // says instead whether the link is up.
    setLabelText(w.offset1PPS, m_state.ppsShown() ? ppsText(pps.delay, pps.status[1]) : ppsUnknownText());
    setLabelPalette(w.offset1PPS, m_state.ppsCurrent() ? m_palettes.normalLabel : m_palettes.dimLabel);

    setLabelText(w.mode, m_state.modeLabel());
}
