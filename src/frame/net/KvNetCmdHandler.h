// A receiver of chat-channel frames. Called on the main thread only, from the connection's update.
#pragma once

namespace Korvane {

class KvNetDataReader;
class KvNetDataWriter;

class KvNetCmdHandler {
public:
    virtual ~KvNetCmdHandler() = default;
    virtual bool canProcess(unsigned short command) = 0;
    virtual void proccessDatas(KvNetDataReader* reader) = 0;
    virtual void netSendDatasFailed(KvNetDataWriter* writer) = 0;
};

} // namespace Korvane
