#include "entryguard.h"

#include "controlmessage.h"

#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// A number as the spin box writes it.
QString shownNumber(const QAbstractSpinBox *box, double value, int decimals)
{
    QString text = box->locale().toString(value, 'f', decimals);
    if (!box->isGroupSeparatorShown())
        text.remove(box->locale().groupSeparator());
    return text;
}

struct Bounds {
    QString lowest;
    QString highest;
};

Bounds boundsOf(const QAbstractSpinBox *field)
{
    if (const auto *box = qobject_cast<const QSpinBox *>(field))
        return {shownNumber(box, box->minimum(), 0), shownNumber(box, box->maximum(), 0)};
    if (const auto *box = qobject_cast<const QDoubleSpinBox *>(field))
        return {shownNumber(box, box->minimum(), box->decimals()), shownNumber(box, box->maximum(), box->decimals())};
    if (const auto *edit = qobject_cast<const QDateTimeEdit *>(field))
        return {edit->minimumDateTime().toString(edit->displayFormat()),
                edit->maximumDateTime().toString(edit->displayFormat())};
    return {};
}

bool isEmpty(const QAbstractSpinBox *field)
{
    return field->text().trimmed().isEmpty();
}

} // namespace

EntryGuard::EntryGuard(QLabel *warning, QObject *parent) : QObject(parent), m_warning(warning) {}

void EntryGuard::watch(QAbstractSpinBox *field, Name name)
{
    const std::size_t index = m_fields.size();
    Field watched;
    watched.box = field;
    watched.name = std::move(name);
    m_fields.push_back(watched);

    field->installEventFilter(this);
    connect(field, &QAbstractSpinBox::editingFinished, this, [this, index] { leftField(m_fields[index]); });
    auto *edit = field->findChild<QLineEdit *>(QStringLiteral("qt_spinbox_lineedit"), Qt::FindDirectChildrenOnly);
    if (!edit)
        return;
    connect(edit, &QLineEdit::inputRejected, this, [this, index] { mark(m_fields[index], QString(), false); });
    connect(edit, &QLineEdit::textChanged, this, [this, index] { textChanged(m_fields[index]); });
}

bool EntryGuard::eventFilter(QObject *watched, QEvent *event)
{
    // The field is about to put its last value back if its text is not one
    // it takes: what the text is now is what the operator left in it.
    const bool enter = event->type() == QEvent::KeyPress
        && (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return
            || static_cast<QKeyEvent *>(event)->key() == Qt::Key_Enter);
    if (event->type() == QEvent::FocusOut || enter) {
        if (Field *field = find(watched)) {
            field->leaving = true;
            field->leftText = field->box->text();
            field->leftAcceptable = field->box->hasAcceptableInput();
        }
    }
    return QObject::eventFilter(watched, event);
}

EntryGuard::Field *EntryGuard::find(const QObject *watched)
{
    for (Field &field : m_fields) {
        if (field.box == watched)
            return &field;
    }
    return nullptr;
}

void EntryGuard::leftField(Field &field)
{
    if (!field.leaving || !field.box)
        return;
    field.leaving = false;
    if (!field.leftAcceptable && field.box->text() != field.leftText)
        mark(field, field.leftText, true);
}

void EntryGuard::mark(Field &field, const QString &attempt, bool attemptKnown)
{
    if (!field.box)
        return;
    field.marked = true;
    field.markedText = field.box->text();
    field.attempt = attempt;
    field.attemptKnown = attemptKnown;
    m_shown = int(&field - m_fields.data());
    showWarning();
    emit refused(field.box);
}

void EntryGuard::textChanged(Field &field)
{
    // A text the field holds, other than the one it showed when it refused,
    // is a new entry.
    if (!field.marked || !field.box || field.box->text() == field.markedText || !field.box->hasAcceptableInput())
        return;
    field.marked = false;
    showWarning();
}

QString EntryGuard::describe(const Field &field) const
{
    const Bounds bounds = boundsOf(field.box);
    const QString name = field.name();
    if (!field.attemptKnown)
        return tr("%1 can be from %2 to %3.").arg(name, bounds.lowest, bounds.highest);
    if (field.attempt.trimmed().isEmpty())
        return tr("%1 can be from %2 to %3: an empty field was not taken.").arg(name, bounds.lowest, bounds.highest);
    return tr("%1 can be from %2 to %3: \"%4\" was not taken.").arg(name, bounds.lowest, bounds.highest, field.attempt);
}

void EntryGuard::showWarning()
{
    if (m_shown < 0 || m_shown >= int(m_fields.size()) || !m_fields[std::size_t(m_shown)].marked) {
        m_shown = -1;
        for (std::size_t i = 0; i < m_fields.size() && m_shown < 0; ++i) {
            if (m_fields[i].marked)
                m_shown = int(i);
        }
    }
    if (m_warning)
        m_warning->setText(m_shown < 0 ? QString() : describe(m_fields[std::size_t(m_shown)]));
}

QString EntryGuard::warning() const
{
    return m_warning ? m_warning->text() : QString();
}

QString EntryGuard::range(const QAbstractSpinBox *field)
{
    const Bounds bounds = boundsOf(field);
    return tr("from %1 to %2").arg(bounds.lowest, bounds.highest);
}

bool EntryGuard::allTaken(QWidget *parent)
{
    for (Field &field : m_fields) {
        QAbstractSpinBox *box = field.box;
        // A field the window does not show is not part of what OK sends.
        if (!box || !box->isVisibleTo(box->window()))
            continue;
        QString text;
        if (field.marked || (!box->hasAcceptableInput() && !isEmpty(box))) {
            const Bounds bounds = boundsOf(box);
            text = tr("%1 can be from %2 to %3: correct the entry. Nothing was sent.")
                       .arg(field.name(), bounds.lowest, bounds.highest);
        } else if (!box->hasAcceptableInput()) {
            text = tr("%1 needs a value: nothing was sent.").arg(field.name());
        } else {
            continue;
        }
        box->setFocus();
        showControlWarning(parent, text);
        return false;
    }
    return true;
}

void EntryGuard::reset()
{
    for (Field &field : m_fields)
        field.marked = false;
    m_shown = -1;
    showWarning();
}

void EntryGuard::retranslate()
{
    showWarning();
}
