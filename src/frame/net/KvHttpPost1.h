// The one channel to the game server. Requests are queued and sent one at a time; each finished
// request is handed to its delegate on the main thread, and never after that delegate has called
// `destroy`. While a request is in flight the overlay covers the running scene and takes every touch.
#pragma once

#include "frame/KvSeamSlot.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpConnectionDelegate.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "frame/net/KvPostFlags.h"
#include "frame/net/KvSessionLossDelegate.h"
#include "frame/net/KvWaitOverlay.h"
#include "frame/net/PostInfo.h"
#include "ui/KvDialogDelegate.h"
#include "ui/KvUILayer.h"

#include <string>

namespace eng {
class Array;
class Dictionary;
} // namespace eng

namespace Korvane {

class KvActivityIndicator;
class KvHttpConnection;

class KvHttpPost1 : public KvUILayer, public KvHttpConnectionDelegate, public KvDialogDelegate {
public:
    enum ChannelState {
        Idle = 0,
        InFlight = 1,
        ReplyReceived = 2,
        Dispatching = 3,
        Failed = 4,
        NoNetwork = 5
    };

    static KvHttpPost1* instance();
    // Where a lost session goes after its failure box; filled by the home layer's seams.
    static KvSeamSlot<KvSessionLossDelegate>& sessionLoss();

    // Queues one command; returns before anything is sent. Null texts count as empty.
    void postToUrl(KvHttpPost1Delegate* delegate, int cmdId, const char* query, void* userData,
                   const char* waitText, bool showWait = true, bool errorsToDelegate = false,
                   bool hideWhenDone = true);
    void postToUrl(KvHttpPost1Delegate* delegate, KvCommand command, const char* query, void* userData,
                   const char* waitText, KvPostFlags flags = KvPostFlags::Default);
    void popPost();
    // Hides the overlay and starts the next queued request.
    void hide();
    void show();
    void showWait(const char* text);
    // Drops the delegate's queued requests; its request in flight is still processed but not reported.
    void destroy(KvHttpPost1Delegate* delegate);
    void clearPostList();
    // Fetches the zone list from the account web service, outside the queue.
    void getSevList(KvHttpPost1Delegate* delegate);
    void setSevListUrl(const std::string& url) { m_sevListUrl = url; }
    const std::string& getSevListUrl() const { return m_sevListUrl; }
    // True while a zone-list request is in flight.
    bool isSevListBusy() const { return m_sevListBusy; }

    int getChannelState() const { return m_channelState; }
    PostInfo* getCurrent() const { return m_current; }
    // Requests waiting, the one in flight included.
    unsigned getQueueLength() const;
    // True while a request of that command waits or is in flight.
    bool isWaiting(KvCommand command) const;
    KvHttpConnection* getConnection() const { return m_connection; }
    // The text under the spinner.
    const std::string& getWaitText() const { return m_overlay.text; }
    KvActivityIndicator* getIndicator() const { return m_overlay.indicator; }

    void onHttpRequestComplete(KvHttpConnection* connection, int responseCode, const char* data,
                               std::size_t length) override;
    void onHttpRequestError(KvHttpConnection* connection, const char* message) override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;
    // A failure box that left the scene without a button counts as closed.
    void onDialogClose(KvDialog* dialog) override;

private:
    KvHttpPost1() = default;
    ~KvHttpPost1() override;
    bool init() override;
    void setLabelText(const std::string& text);
    // After an engine reset the connection's polling is gone: nothing in flight or queued survives.
    void onEngineReset();
    // Status, delegate and queue after a failure (status 4 or 5) of the current request.
    void dispatchFailure(bool checkSessionLoss);
    // Hands the current request to its delegate, merges the shared blocks of a successful reply
    // (when given) and lets the request go; true when it was still current, the channel then idle.
    bool finishCurrent(eng::Dictionary* reply = nullptr);
    // Ends the zone-list request; the delegate to tell, or null when it left meanwhile.
    KvHttpPost1Delegate* finishSevList();
    void showFailureBox();
    void returnToLogin();

    KvHttpConnection* m_connection = nullptr;
    int m_channelState = Idle;
    // The mask, the text and the spinner.
    KvWaitOverlay m_overlay;
    eng::Array* m_queue = nullptr;
    PostInfo* m_current = nullptr;
    bool m_sevListMode = false;
    KvHttpPost1Delegate* m_sevListDelegate = nullptr;
    bool m_sevListBusy = false;
    // The failure box waiting to be closed; not owned.
    KvDialog* m_box = nullptr;
    std::string m_sevListUrl = "http://127.0.0.1/qr_server_list.php";
};

} // namespace Korvane
