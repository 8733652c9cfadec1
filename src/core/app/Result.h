#pragma once

#include <QString>
#include <optional>
#include <utility>

// The outcome of an operation that can fail: a value, the German text that says why not, or the
// news that the user cancelled (a dialog closed, a question answered No) and there is nothing to
// say. Dropping it unread would hide a failure, hence [[nodiscard]].
template <typename T> class [[nodiscard]] Result
{
public:
    Result(T value) : m_value(std::move(value)) {}
    static Result failure(QString error) { return Result(std::move(error), false); }
    static Result cancelled() { return Result(QString(), true); }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    // Not ok, and the user's own choice: callers show no message.
    bool isCancelled() const { return m_cancelled; }
    const T &value() const { return *m_value; }
    T &value() { return *m_value; }
    const T &operator*() const { return *m_value; }
    const T *operator->() const { return &*m_value; }
    // Empty when ok or cancelled.
    const QString &error() const { return m_error; }

private:
    Result(QString error, bool cancelled) : m_error(std::move(error)), m_cancelled(cancelled) {}
    std::optional<T> m_value;
    QString m_error;
    bool m_cancelled = false;
};

// Success, the German text that says why not, or cancelled by the user, for operations without a
// value.
class [[nodiscard]] Status
{
public:
    Status() = default;
    static Status failure(QString error) { return Status(State::Failed, std::move(error)); }
    static Status cancelled() { return Status(State::Cancelled, QString()); }

    bool ok() const { return m_state == State::Ok; }
    explicit operator bool() const { return ok(); }
    // Not ok, and the user's own choice: callers show no message.
    bool isCancelled() const { return m_state == State::Cancelled; }
    // Empty when ok or cancelled.
    const QString &error() const { return m_error; }

private:
    enum class State { Ok, Failed, Cancelled };
    Status(State state, QString error) : m_state(state), m_error(std::move(error)) {}
    State m_state = State::Ok;
    QString m_error;
};
