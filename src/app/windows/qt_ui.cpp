/*
 * Carries out the program's toolkit calls with Qt: it asks questions, moves focus and caret, and
 * opens, hides and closes windows. The main window is reached through MainWindowSide. The modal
 * windows live on the stack of Show, and prefs_, about_ and history_ point at them only while exec
 * runs, so that handlers called inside that nested event loop can find them through IsShown, Ask,
 * Hide and Close. A failure met inside the preferences or the history waits in the dialog until
 * exec has returned, and Show then throws it to its caller.
 */
#include "app/windows/qt_ui.h"

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include "app/windows/frm_about.h"
#include "app/windows/frm_history.h"
#include "app/windows/frm_prefs.h"
#include "app/widgets/look.h"
#include "app/platform/native_path.h"
#include "app/start/translation.h"
#include "editing/focus_memory.h"
#include "week/main_window.h"
#include "week/main_window_commands.h"

namespace hrk::app {
namespace {

// The buttons of RetryKeepOpenClose have no case here and would become Ok; NewMessageBox returns
// before it calls this for that set.
QMessageBox::StandardButton ToQt(Button button) {
    switch (button) {
        case Button::Ok: return QMessageBox::Ok;
        case Button::Cancel: return QMessageBox::Cancel;
        case Button::Yes: return QMessageBox::Yes;
        case Button::No: return QMessageBox::No;
        default: break;
    }
    return QMessageBox::Ok;
}

// Cancel has no case of its own: it reaches the second switch, which gives Cancel for OkCancel and
// YesNoCancel. Ask also passes NoButton, to get the set's answer without a box.
Button FromQt(int button, Buttons set) {
    switch (button) {
        case QMessageBox::Ok: return Button::Ok;
        case QMessageBox::Yes: return Button::Yes;
        case QMessageBox::No: return Button::No;
        default: break;
    }
    // Escape or the close box: the safe answer of the set.
    switch (set) {
        case Buttons::Ok: return Button::Ok;
        case Buttons::YesNo: return Button::No;
        default: return Button::Cancel;
    }
}

// Points at a modal window while it is open, however its exec ends.
class ShownWhile {
public:
    // The slot is a reference to the caller's pointer, so the destructor clears that pointer on a
    // return and on an exception alike.
    ShownWhile(QDialog*& slot, QDialog* window) : slot_(slot) { slot_ = window; }
    ~ShownWhile() { slot_ = nullptr; }
    // A copy would clear the slot at its own end, while the window is still open.
    ShownWhile(const ShownWhile&) = delete;
    ShownWhile& operator=(const ShownWhile&) = delete;

private:
    QDialog*& slot_;
};

}  // namespace

std::unique_ptr<QMessageBox> NewMessageBox(const Message& message, QWidget* parent) {
    // Stays a warning for an icon other than Question and Information.
    QMessageBox::Icon icon = QMessageBox::Warning;
    if (message.icon == Icon::Question) icon = QMessageBox::Question;
    if (message.icon == Icon::Information) icon = QMessageBox::Information;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    switch (message.buttons) {
        case Buttons::Ok: buttons = QMessageBox::Ok; break;
        case Buttons::OkCancel: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
        case Buttons::YesNo: buttons = QMessageBox::Yes | QMessageBox::No; break;
        case Buttons::YesNoCancel: buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
        case Buttons::RetryKeepOpenClose: buttons = QMessageBox::NoButton; break;
    }
    // The caller owns the box even when it has a parent, and must destroy it before the parent,
    // which would otherwise delete it as its child.
    auto box = std::make_unique<QMessageBox>(icon, TranslatedTitle(message), TranslatedText(message), buttons, parent);
    // The desktop's size, in the program's face: the desktop's own sans
    // serif can resolve to a monospace face where few fonts are installed.
    box->setFont(FontOf(Face::Sans, QApplication::font().pointSizeF()));
    // Left to itself Qt guesses whether a text is rich; a message holding something like <b> has
    // to appear as written.
    box->setTextFormat(Qt::PlainText);
    if (message.buttons == Buttons::RetryKeepOpenClose) {
        // A failed save at closing: buttons of their own words, and the
        // escape key keeps the window open.
        QPushButton* retry =
            box->addButton(QCoreApplication::translate("MessageBox", "&Retry"), QMessageBox::AcceptRole);
        QPushButton* keep =
            box->addButton(QCoreApplication::translate("MessageBox", "&Keep Open"), QMessageBox::RejectRole);
        QPushButton* discard = box->addButton(QCoreApplication::translate("MessageBox", "Close &Without Saving"),
                                              QMessageBox::DestructiveRole);
        // Keep Open is the default unless the message names one of the other two, so a stray Enter
        // neither retries nor discards.
        box->setDefaultButton(message.defaultButton == Button::Retry                ? retry
                              : message.defaultButton == Button::CloseWithoutSaving ? discard
                                                                                    : keep);
        box->setEscapeButton(keep);
        return box;
    }
    box->setDefaultButton(ToQt(message.defaultButton));
    // The other sets are left to Qt, which takes Cancel as the escape button, or No where there is
    // no Cancel.
    if (message.buttons == Buttons::Ok) box->setEscapeButton(QMessageBox::Ok);
    return box;
}

void QtUi::Beep() {
    ++beepCount_;
    if (recorder_) ++recorder_->beeps;
    // Sounds even with a recorder installed, which only counts it.
    QApplication::beep();
}

// The answer comes from the first that has one: the recorder's queue, the ending of the program,
// then the user. The count goes up before that, so it includes questions answered without a box.
Button QtUi::Ask(const Message& message) {
    ++askCount_;
    // The user sees the results written so far behind the box.
    main_.Refresh();
    if (recorder_) {
        recorder_->asked.push_back(message);
        // With an empty queue the recorder only notes the message and the call goes on, so a test
        // that queues too few answers waits in a real box.
        if (!recorder_->answers.empty()) {
            const Button answer = recorder_->answers.front();
            recorder_->answers.pop_front();
            return answer;
        }
    }
    // Ending from outside: nobody is there to answer.
    if (main_.IsEnding()) return FromQt(QMessageBox::NoButton, message.buttons);
    // The preferences are modal over the main window, so they come first as parent. With neither
    // visible the box stands alone.
    QWidget* parent = nullptr;
    if (prefs_ && prefs_->isVisible()) parent = prefs_;
    else if (main_.widget().isVisible()) parent = &main_.widget();
    const std::unique_ptr<QMessageBox> box = NewMessageBox(message, parent);
    const int result = box->exec();
    // These buttons are not standard ones, so exec's result does not name them; the role of the
    // clicked button does. Escape counts as a click on the reject button and gives KeepOpen.
    if (message.buttons == Buttons::RetryKeepOpenClose) {
        switch (box->buttonRole(box->clickedButton())) {
            case QMessageBox::AcceptRole: return Button::Retry;
            case QMessageBox::DestructiveRole: return Button::CloseWithoutSaving;
            default: return Button::KeepOpen;
        }
    }
    return FromQt(result, message.buttons);
}

void QtUi::SetFocus(Control control) {
    QWidget* widget = nullptr;
    if (WindowOf(control.id) == Window::Prefs) {
        // The cast of a null prefs_ is null too, so a focus request for closed preferences ends at
        // the check below.
        if (auto* prefs = qobject_cast<FrmPrefs*>(prefs_)) widget = prefs->WidgetFor(control);
    } else {
        main_.RefreshControl(control);
        widget = main_.WidgetFor(control);
    }
    if (!widget) return;
    widget->setFocus(Qt::OtherFocusReason);
    // A move made by the program that places no caret leaves it at the start.
    if (auto* field = qobject_cast<QLineEdit*>(widget)) field->setCursorPosition(0);
    // While the window is not active Qt delivers the focus later; the focus
    // handler must run now, as it does for a click or Tab.
    if (QApplication::focusWidget() != widget && WindowOf(control.id) == Window::Main) {
        ControlGotFocus(main_.program(), control);
    }
}

int QtUi::Caret(Control control) {
    auto* field = qobject_cast<QLineEdit*>(main_.WidgetFor(control));
    if (!field) return 0;
    // The start of a selection, whichever end the cursor is at: with the first two characters
    // selected from left to right, cursorPosition is 2 and this gives 0.
    return field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
}

void QtUi::SetCaret(Control control, int position) {
    // Must come before the caret is placed: setting a new text in a QLineEdit afterwards would
    // move the caret to the end.
    main_.RefreshControl(control);
    if (auto* field = qobject_cast<QLineEdit*>(main_.WidgetFor(control))) field->setCursorPosition(position);
}

bool QtUi::IsShown(Window window) {
    switch (window) {
        case Window::Main: return main_.widget().isVisible();
        case Window::Prefs: return prefs_ && prefs_->isVisible();
        case Window::About: return about_ && about_->isVisible();
        case Window::History: return history_ && history_->isVisible();
    }
    return false;
}

void QtUi::SetDefaultButton(std::optional<Control> button) {
    // No button and a button other than cmdCalculate have the same effect: Calculate stops being
    // the default.
    main_.SetCalculateIsDefault(button.has_value() && button->id == ControlId::cmdCalculate);
}

void QtUi::OpenInViewer(const std::string& file) {
    const QString path =
        QDir(QtFromPath(main_.program().folder)).absoluteFilePath(QString::fromStdString(file));
    // May run long after OpenInViewer has returned, from a signal of the process. It therefore
    // holds the file name by value and looks again whether the window is ending or has ended.
    auto notStarted = [this, file] {
        if (main_.IsEnding() || main_.HasEnded()) return;
        main_.Run([&] { ViewerNotStarted(main_.program(), file); });
    };
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // xdg-open itself, not QDesktopServices, whose start of it cannot tell
    // that no application opens text files. The file is one argument, never
    // a shell's word.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        notStarted();
        return;
    }
    // Belongs to the main window until one of the two handlers below deletes it.
    auto* starter = new QProcess(&main_.widget());
    starter->setProgram(opener);
    starter->setArguments({path});
    // A viewer that reads its input meets the end at once, instead of waiting on a pipe that
    // nobody writes to.
    starter->setStandardInputFile(QProcess::nullDevice());
    starter->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(starter, &QProcess::finished, &main_.widget(),
                     [starter, notStarted](int code, QProcess::ExitStatus status) {
                         // Deleted later, because this runs inside a signal of the object itself.
                         starter->deleteLater();
                         if (status == QProcess::NormalExit && code != 0) notStarted();
                     });
    QObject::connect(starter, &QProcess::errorOccurred, &main_.widget(), [starter, notStarted](QProcess::ProcessError error) {
        // A crash is signalled here and by finished as well, and that handler does the deleting.
        // After a failed start finished never comes, so this one must.
        if (error != QProcess::FailedToStart) return;
        starter->deleteLater();
        notStarted();
    });
    starter->start();
#else
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) notStarted();
#endif
}

Date QtUi::Today() {
    if (today) return *today;
    const QDate now = QDate::currentDate();
    return Date{now.year(), now.month(), now.day()};
}

void QtUi::Show(Window window) {
    if (main_.IsEnding()) return;
    switch (window) {
        case Window::Main: main_.widget().show(); break;
        case Window::Prefs: {
            // A second dialog would overwrite the slot and, on closing, null it while the first is
            // still open.
            if (prefs_) return;
            FrmPrefs dialog(main_.program(), &main_.widget());
            // Declared after the dialog and so destroyed before it: the slot never points at a
            // dead window.
            const ShownWhile shown(prefs_, &dialog);
            dialog.exec();
            // Thrown only now because exceptions must not pass through Qt's event loop. What is
            // thrown is a copy, which outlives the dialog.
            if (dialog.pendingCorruptFile) throw *dialog.pendingCorruptFile;
            if (dialog.pendingFailure) {
                // Closed as by CANCEL; the main window is back, should the
                // failure have come while the preferences were being applied.
                main_.program().prefs.Discard();
                if (!main_.widget().isVisible()) main_.widget().show();
                std::rethrow_exception(dialog.pendingFailure);
            }
            break;
        }
        case Window::About: {
            if (about_) return;
            FrmAbout box(&main_.widget());
            const ShownWhile shown(about_, &box);
            box.exec();
            break;
        }
        case Window::History: {
            if (history_) return;
            FrmHistory window(main_.program(), &main_.widget());
            const ShownWhile shown(history_, &window);
            window.exec();
            if (window.pendingFailure) std::rethrow_exception(window.pendingFailure);
            break;
        }
    }
}

void QtUi::Hide(Window window) {
    switch (window) {
        case Window::Main: main_.widget().hide(); break;
        case Window::Prefs:
            // Hiding a dialog also ends its exec, so Show then goes on and clears the slot.
            if (prefs_) prefs_->hide();
            break;
        case Window::About:
            if (about_) about_->hide();
            break;
        case Window::History:
            if (history_) history_->hide();
            break;
    }
}

void QtUi::Close(Window window) {
    switch (window) {
        // Sends a close event, which a window can refuse, so it may still be open afterwards.
        case Window::Main: main_.widget().close(); break;
        case Window::Prefs:
            if (prefs_) prefs_->accept();
            break;
        case Window::About:
            if (about_) about_->reject();
            break;
        case Window::History:
            if (history_) history_->reject();
            break;
    }
}

}  // namespace hrk::app
