#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// What the question cycle asks of an exercise window: its status texts and command buttons,
// and the family's question, answer and playback. Every call is one step: the cycle logs a
// failing one and goes on.
class IQuestionCycleClient {
public:
    virtual ~IQuestionCycleClient() = default;

    // Status panel 1: the standing prompt, the right- and wrong-answer texts, the text while the
    // answer plays.
    virtual void ShowPrompt() = 0;
    virtual void ShowRightAnswer() = 0;
    virtual void ShowWrongAnswer() = 0;
    virtual void ShowPlaying() = 0;
    // Done, Repeat, Tell and Close together.
    virtual void EnableCommands(bool enabled) = 0;
    // Repeat, Tell and Close: what ear training disables while the question changes.
    virtual void EnableQuestionChangeCommands(bool enabled) = 0;
    // The message of the timed end; the cycle closes the exercise afterwards.
    virtual void AnnounceTimedEnd() = 0;
    // Closes the exercise as cmdClose does.
    virtual void CloseFromCycle() = 0;
    // chkPlay: theory windows play the answer after a right or told answer.
    virtual bool PlayChecked() const = 0;

    // The family's question: a new one drawn and shown, or played.
    virtual void AskQuestion() = 0;
    // Shows the answer of a told question.
    virtual void ShowAnswer() = 0;
    // Theory: plays the item after a right or told answer. Ear training: plays the told
    // question with every note marked.
    virtual void PlayAnswer() = 0;
    // After the error sound: shows (ear training: plays and shows) the same question again.
    virtual void ShowQuestionAgain() = 0;
    // Ear training: cmdRepeat plays the question again.
    virtual void RepeatQuestion() {}
    // Ear training: no answer is taken until the question's playback allows it again, and
    // what a told answer showed goes away.
    virtual void CloseAnswers() {}
    // Ear training: what the question's playback allows at this step.
    virtual void QuestionStep(int step) { (void)step; }
    // Ear training: keys read from a MIDI keyboard at one poll (0 for none).
    virtual void TakeMIDIKeys(const QList<qint32>& keys) { (void)keys; }
    // The current question's item as the practice history lists it (an interval type, a
    // chord, a scale, a key, a function); empty keeps the question out of the history.
    virtual QString AskedItem() const { return {}; }
    // Ear training: ms between showing a told answer and playing it.
    virtual int TellPlayDelay() const { return 0; }

    // Theory pauses in ms: after a right answer and after telling when nothing plays, and
    // before the question is shown again after the error sound. Windows that erase a wrong
    // answer there give a pause; the cycle stretches it so the answer stays kWrongAnswerShownMs.
    virtual int PauseAfterRight() const { return 0; }
    virtual int PauseAfterTell() const { return 0; }
    virtual int PauseAfterError() const { return 0; }
};
