// The logged-in player's state: the summary values the server sends, four static sheets, the server
// clock, the two contest stage keys and the observers of nine watched values. A singleton created on
// first use and never destroyed; main thread only. Only the setters of the watched values notify.
#pragma once

#include "frame/KvSeamRegistry.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "model/OfficerInfo.h"
#include "model/PrestigeInfo.h"
#include "model/UserDelegateInfo.h"
#include "model/VIPInfo.h"
#include "model/VillageLvInfo.h"

#include <string>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

template <class T> class KvSheetSingleton;

class UserDataDelegate;

class UserData : public KvHttpPost1Delegate {
public:
    // Observer bits.
    enum Notice {
        OFFICER = 2,
        ACTION = 4,
        PRESTIGE = 8,
        VIP_LV = 16,
        WFEATS = 32,
        BOOM = 64,
        RECEIVE_ACTION_TIME = 128,
        BEST_UNION_STATUS = 256,
        BEST_USER_STATUS = 512
    };

    static UserData* instance();
    // The player's state and listeners back to a new instance's, for the test kit's reset between
    // tests (the sheets are read again at the next use); the app never calls it.
    static void reset(UserData& self);

    // A delegate may hold several registrations; `destroy` removes all of them.
    void setDataDelegate(UserDataDelegate* delegate, int mask);
    void destroy(UserDataDelegate* delegate);
    // Registrations made or removed during a notice take effect after it.
    void updateFinish(int bit);

    void setOffer(int v);
    void setAction(int v);
    void setPrestige(int v);
    void setVipLv(int v);
    void setWfeats(int v);
    void setBoom(int v);
    void setReceiveActionTime(int v);
    void setBestUnionStatus(const std::string& key);
    void setBestUserStatus(const std::string& key);
    std::string bestUnionStatus() const { return m_bestUnionStatus; }
    std::string bestUserStatus() const { return m_bestUserStatus; }

    // t is a server time; stores the local-clock moment of the next regeneration.
    void setActionTime(int t);
    void setCheckPoint(int stageId);
    void setVipLvByMoney();
    // Takes the role login's server time and the local clock now as the clock offset.
    void setServerTimeAtLogin(int serverTime);
    int getServerTime() const;

    VIPInfo getVIPInfo(int lv) const;
    OfficerInfo getOfficerInfo(int rank) const;
    VillageLvInfo getVillageLvInfo(int lv, int officer) const;
    VIPInfo getTrianNeedVipInfo(unsigned n) const;
    int getPrestigeLevel(unsigned prestige) const;
    int getPrestige(unsigned id) const;

    void getInterface();
    void updateBestUserStatus();
    void updateBestUnionStatus();
    void updateBestUser(eng::Dictionary* reply);
    void updateBestUnion(eng::Dictionary* reply);
    void updateInterface(eng::Dictionary* reply);
    void onHttpPostBack(PostInfo* info) override;

    // One tick of the hub's second timer: regeneration when its moment has come.
    void checkActionRegeneration();
    // One tick of the hub's second timer: the daily resets at 00:00 and 22:00 server time.
    void checkDailyResets();
    void refreshHander();
    void refresh22Hander();
    // What screens above the model reset at 00:00 server time, keyed by their owner's name; filled by
    // the folders' seams.
    using DailyResets = KvSeamRegistry<std::string, void()>;
    static DailyResets& dailyResets();
    void clearData();

    // Logged in with a role and past the login chain.
    bool isInGame() const { return m_uid != 0 && m_loginFinished != 0; }

    int getVipLv() const { return m_vipLv; }
    int getOffer() const { return m_offer; }
    int getAction() const { return m_action; }
    int getPrestige() const { return m_prestige; }
    int getWfeats() const { return m_wfeats; }
    int getCurChapterId() const { return m_curChapterId; }
    int getBoom() const { return m_boom; }
    int getReceiveActionTime() const { return m_receiveActionTime; }
    int getActionTime() const { return m_actionTime; }
    const std::string& getLastUserNotice() const { return m_lastUserNotice; }
    const std::string& getLastUnionNotice() const { return m_lastUnionNotice; }
    const std::vector<UserDelegateInfo>& getDelegates() const { return m_delegates; }

    int getLv() const { return m_lv; }
    void setLv(int v) { m_lv = v; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& v) { m_name = v; }
    int getUnionId() const { return m_unionId; }
    void setUnionId(int v) { m_unionId = v; }
    int getCountry() const { return m_country; }
    void setCountry(int v) { m_country = v; }
    int getVipMoney() const { return m_vipMoney; }
    void setVipMoney(int v) { m_vipMoney = v; }
    int getCivy() const { return m_civy; }
    void setCivy(int v) { m_civy = v; }
    int getUseCivy() const { return m_useCivy; }
    void setUseCivy(int v) { m_useCivy = v; }
    int getActionMax() const { return m_actionMax; }
    int getVId() const { return m_vId; }
    void setVId(int v) { m_vId = v; }
    int getUid() const { return m_uid; }
    void setUid(int v) { m_uid = v; }
    const std::string& getSessId() const { return m_sessId; }
    void setSessId(const std::string& v) { m_sessId = v; }
    const std::string& getAccount() const { return m_account; }
    void setAccount(const std::string& v) { m_account = v; }
    int getGetNum() const { return m_getNum; }
    void setGetNum(int v) { m_getNum = v; }
    int getMaxNum() const { return m_maxNum; }
    void setMaxNum(int v) { m_maxNum = v; }
    int getLastStage() const { return m_lastStage; }
    bool getWage() const { return m_wage; }
    void setWage(bool v) { m_wage = v; }
    int getGoldTrain() const { return m_goldTrain; }
    void setGoldTrain(int v) { m_goldTrain = v; }
    int getCoinTrain() const { return m_coinTrain; }
    void setCoinTrain(int v) { m_coinTrain = v; }
    int getOnlineGiftBagStatus() const { return m_onlineGiftBagStatus; }
    void setOnlineGiftBagStatus(int v) { m_onlineGiftBagStatus = v; }
    int getGiftBagId() const { return m_giftBagId; }
    void setGiftBagId(int v) { m_giftBagId = v; }
    int getGiftBagTimer() const { return m_giftBagTimer; }
    void setGiftBagTimer(int v) { m_giftBagTimer = v; }
    int getSportsDay() const { return m_sportsDay; }
    void setSportsDay(int v) { m_sportsDay = v; }
    int getSportsWeek() const { return m_sportsWeek; }
    void setSportsWeek(int v) { m_sportsWeek = v; }
    int getUseSports() const { return m_useSports; }
    void setUseSports(int v) { m_useSports = v; }
    int getSkillPoint() const { return m_skillPoint; }
    void setSkillPoint(int v) { m_skillPoint = v; }
    const std::vector<int>& getSignInDate() const { return m_signInDate; }
    void setSignInDate(const std::vector<int>& v) { m_signInDate = v; }
    int getMonthlySupplyNumber() const { return m_monthlySupplyNumber; }
    void setMonthlySupplyNumber(int v) { m_monthlySupplyNumber = v; }
    int getUsedSupplyNumber() const { return m_usedSupplyNumber; }
    void setUsedSupplyNumber(int v) { m_usedSupplyNumber = v; }
    int getSignInId() const { return m_signInId; }
    void setSignInId(int v) { m_signInId = v; }
    int getWarAction() const { return m_warAction; }
    void setWarAction(int v) { m_warAction = v; }
    int getMedal() const { return m_medal; }
    void setMedal(int v) { m_medal = v; }
    int getUseNum() const { return m_useNum; }
    void setUseNum(int v) { m_useNum = v; }
    int getSignDay() const { return m_signDay; }
    void setSignDay(int v) { m_signDay = v; }
    int getShiftNum() const { return m_shiftNum; }
    void setShiftNum(int v) { m_shiftNum = v; }
    int getShiftTime() const { return m_shiftTime; }
    void setShiftTime(int v) { m_shiftTime = v; }
    int getDayMedal() const { return m_dayMedal; }
    void setDayMedal(int v) { m_dayMedal = v; }
    int getPost() const { return m_post; }
    void setPost(int v) { m_post = v; }
    int getPostNum() const { return m_postNum; }
    void setPostNum(int v) { m_postNum = v; }
    int getWinNum() const { return m_winNum; }
    void setWinNum(int v) { m_winNum = v; }
    int getCurStageId() const { return m_curStageId; }
    unsigned char getCurChapterDif() const { return m_curChapterDif; }
    int getDailyActivity() const { return m_dailyActivity; }
    void setDailyActivity(int v) { m_dailyActivity = v; }
    const std::string& getZoneName() const { return m_zoneName; }
    void setZoneName(const std::string& v) { m_zoneName = v; }
    int getZoneId() const { return m_zoneId; }
    void setZoneId(int v) { m_zoneId = v; }
    const std::string& getMobile() const { return m_mobile; }
    void setMobile(const std::string& v) { m_mobile = v; }
    int getServerTimeAtLogin() const { return m_serverTimeAtLogin; }
    int getLocalTimeAtLogin() const { return m_localTimeAtLogin; }
    int getTimeOffset() const { return m_timeOffset; }
    const std::string& getVerify() const { return m_verify; }
    void setVerify(const std::string& v) { m_verify = v; }
    int getTopUpWaitTime() const { return m_topUpWaitTime; }
    void setTopUpWaitTime(int v) { m_topUpWaitTime = v; }
    int getTopUpWaitAmount() const { return m_topUpWaitAmount; }
    void setTopUpWaitAmount(int v) { m_topUpWaitAmount = v; }
    unsigned char getBestUserTypeFlag() const { return m_bestUserTypeFlag; }
    unsigned char getBestUnionTypeFlag() const { return m_bestUnionTypeFlag; }
    unsigned char getLoginFinished() const { return m_loginFinished; }
    void setLoginFinished(unsigned char v) { m_loginFinished = v; }
    unsigned char getMedalReward() const { return m_medalReward; }
    void setMedalReward(unsigned char v) { m_medalReward = v; }

    const std::vector<VillageLvInfo>& villageLvInfos() const { return m_villageLvInfos; }
    const std::vector<VIPInfo>& vipInfos() const { return m_vipInfos; }
    const std::vector<OfficerInfo>& officerInfos() const { return m_officerInfos; }
    const std::vector<PrestigeInfo>& prestigeInfos() const { return m_prestigeInfos; }
    // Reads the configuration sheets again, as at the first use (fixtures, once the database moved).
    void reloadSheets();

private:
    friend class KvSheetSingleton<UserData>;
    UserData();
    ~UserData() override = default;
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    void readSheets();
    // The session values that the logout reset clears; notifies nobody.
    void resetValues();
    // Derives a contest stage key from one status member through the notifying setter.
    void applyContestStatus(eng::Dictionary* member, bool userContest);
    void announce(const std::string& key, bool userContest);

    std::vector<VillageLvInfo> m_villageLvInfos;
    std::vector<VIPInfo> m_vipInfos;
    std::vector<OfficerInfo> m_officerInfos;
    std::vector<PrestigeInfo> m_prestigeInfos;

    int m_vipLv = 0;
    int m_offer = 0;
    int m_action = 0;
    int m_prestige = 0;
    int m_wfeats = 0;
    int m_curChapterId = 0;
    int m_boom = 0;
    int m_receiveActionTime = 0;
    int m_actionTime = 0;
    std::string m_bestUnionStatus;
    std::string m_bestUserStatus;
    // The keys the observers heard last.
    std::string m_bestUnionNotified;
    std::string m_bestUserNotified;
    std::string m_lastUserNotice;
    std::string m_lastUnionNotice;
    std::vector<UserDelegateInfo> m_delegates;
    int m_lv = 0;
    std::string m_name = "Player";
    int m_unionId = 0;
    int m_country = 0;
    int m_vipMoney = 0;
    int m_civy = 0;
    int m_useCivy = 0;
    int m_actionMax = 200;
    int m_vId = 0;
    int m_uid = 0;
    std::string m_sessId;
    std::string m_account;
    int m_getNum = 0;
    int m_maxNum = 0;
    int m_lastStage = 0;
    bool m_wage = false;
    int m_goldTrain = 0;
    int m_coinTrain = 0;
    int m_onlineGiftBagStatus = 0;
    int m_giftBagId = 0;
    int m_giftBagTimer = 0;
    int m_sportsDay = 0;
    int m_sportsWeek = 0;
    int m_useSports = 0;
    int m_skillPoint = 0;
    std::vector<int> m_signInDate;
    int m_monthlySupplyNumber = 0;
    int m_usedSupplyNumber = 0;
    int m_signInId = 1;
    int m_warAction = 0;
    int m_medal = 0;
    int m_useNum = 0;
    int m_signDay = 0;
    int m_shiftNum = 0;
    int m_shiftTime = 0;
    int m_dayMedal = 0;
    int m_post = 0;
    int m_postNum = 0;
    int m_winNum = 0;
    int m_curStageId = 0;
    unsigned char m_curChapterDif = 0;
    int m_dailyActivity = 300;
    std::string m_zoneName = "Zone";
    int m_zoneId = 0;
    std::string m_mobile = "-";
    int m_serverTimeAtLogin = 0;
    int m_localTimeAtLogin = 0;
    int m_timeOffset = 0;
    std::string m_verify;
    int m_topUpWaitTime = 0;
    int m_topUpWaitAmount = 0;
    unsigned char m_bestUserTypeFlag = 0;
    unsigned char m_bestUnionTypeFlag = 0;
    unsigned char m_loginFinished = 0;
    unsigned char m_medalReward = 0;
};

} // namespace Korvane
