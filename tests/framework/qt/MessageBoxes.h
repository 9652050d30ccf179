#pragma once
// Modal boxes in the Qt tests. A box waits for an answer that no one gives
// offscreen, so a test that meets a box it did not expect would wait for
// ever. Every box is answered as soon as it opens: by the MessageBoxAnswers
// that a test holds while it expects boxes, or else by the guard that every
// Qt test program installs (QtTestMain.cpp), which fails the running test
// with the box's text and closes the box, so the test goes on to its end.

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Answers the boxes that open while it lives: records each one's text, then
// gives the answer, by default OK.
class MessageBoxAnswers {
public:
    using Reply = std::function<void(QMessageBox&)>;

    explicit MessageBoxAnswers(Reply answer = [](QMessageBox& box) { box.accept(); })
        : m_answer(std::move(answer)), m_outer(Current()) {
        Current() = this;
    }
    ~MessageBoxAnswers() { Current() = m_outer; }
    MessageBoxAnswers(const MessageBoxAnswers&) = delete;
    MessageBoxAnswers& operator=(const MessageBoxAnswers&) = delete;

    const std::vector<std::string>& Texts() const { return m_texts; }

    // The answers of the innermost MessageBoxAnswers alive, or nullptr.
    static MessageBoxAnswers*& Current() {
        static MessageBoxAnswers* current = nullptr;
        return current;
    }

    void Answer(QMessageBox& box) {
        m_texts.push_back(box.text().toStdString());
        m_answer(box);
    }

private:
    Reply m_answer;
    MessageBoxAnswers* m_outer;
    std::vector<std::string> m_texts;
};

// Watches every widget of the application for a modal box being shown.
class MessageBoxGuard final : public QObject {
public:
    MessageBoxGuard() { qApp->installEventFilter(this); }
    ~MessageBoxGuard() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->isModal()) {
            // A box is shown before its own event loop starts; it can only be
            // answered from inside that loop.
            QTimer::singleShot(0, dialog, [dialog] { AnswerOrFail(*dialog); });
        }
        return false;
    }

private:
    static void AnswerOrFail(QDialog& dialog) {
        if (!dialog.isVisible()) return;
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (MessageBoxAnswers* answers = MessageBoxAnswers::Current(); answers && box) {
            answers->Answer(*box);
            return;
        }
        ADD_FAILURE() << "a modal box opened that the test does not answer: \""
                      << (box ? box->text() : dialog.windowTitle()).toStdString() << "\"";
        dialog.reject();
    }
};
