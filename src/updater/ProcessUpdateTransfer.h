#pragma once

#include "UpdateAgentProtocol.h"

#include <QObject>
#include <QProcess>
#include <QTimer>

// One GET run by the update agent: its standard output goes to the sink as it comes, and the
// result it ends with is the transfer's. The agent holds the server to the limits; the byte
// limit is held here too, and an agent that falls silent longer than the server may is ended.
class ProcessUpdateTransfer : public QObject {
    Q_OBJECT

public:
    ProcessUpdateTransfer(const QString& agent, const UpdateAgentProtocol::GetJob& job,
                          QIODevice& sink, TransferProgress progress, TransferFinished finished,
                          QObject* parent);
    ~ProcessUpdateTransfer() override;

    // No callback any more and the agent ended; deleted now, or after the callback that asked.
    void abandon();

private:
    void readBody();
    void agentEnded();
    void finish(const TransferResult& result);
    void stopAgent();

    QIODevice& sink_;
    TransferLimits limits_;
    TransferProgress progress_;
    TransferFinished finished_;
    QProcess agent_;
    QTimer silence_;
    qint64 received_ = 0;
    bool done_ = false;
    bool inCallback_ = false;
    bool abandoned_ = false;
};
