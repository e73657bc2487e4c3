// Desktop stand-in of the app's bridge class: the static methods the native library calls, with the
// store channel's login answered from the host's settings. Native callbacks never run on the caller's
// thread: they are queued and run by the frame thread through runQueued(), as the renderer would.
package com.lumvarex.brovsorvel;

import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

public final class GetMessage {
    private static final ConcurrentLinkedQueue<Runnable> frameQueue = new ConcurrentLinkedQueue<>();

    private static volatile String zoneName = "";
    private static volatile String zoneUrl = "";
    private static volatile String account = "";
    private static volatile String password = "";
    private static volatile String packageName = "com.lumvarex.brovsorvel";
    private static volatile String versionName = "1.0.0";
    private static volatile String userId = "";
    private static volatile String lastCall = "";

    private GetMessage() {}

    // Host side: what the channel's login will report.
    public static void configure(String zone, String url, String user, String pass) {
        zoneName = zone == null ? "" : zone;
        zoneUrl = url == null ? "" : url;
        account = user == null ? "" : user;
        password = pass == null ? "" : pass;
    }

    public static void setAppInfo(String pkg, String version, String user) {
        packageName = pkg == null ? "" : pkg;
        versionName = version == null ? "" : version;
        userId = user == null ? "" : user;
    }

    // Frame thread: runs the queued native callbacks; returns how many ran.
    public static int runQueued() {
        int count = 0;
        Runnable task;
        while ((task = frameQueue.poll()) != null) {
            task.run();
            ++count;
        }
        return count;
    }

    // The last call that left no other trace, for the host's log and the tests.
    public static String lastCall() {
        return lastCall;
    }

    static native void initOK();

    static native void severLoginOk(String zoneName, String zoneUrl, String account, String password);

    private static void record(String call) {
        lastCall = call;
        if (Boolean.getBoolean("kv.host.verbose")) System.err.println("GetMessage: " + call);
    }

    public static void openUrl(String url) {
        record("openUrl " + url);
    }

    public static void clickShareBt() {
        record("clickShareBt");
    }

    public static String getPackageName() {
        return packageName;
    }

    public static String getVersionName() {
        return versionName;
    }

    public static String getUserId() {
        return userId;
    }

    // Backslash-u escapes become the characters they stand for; anything else stays as it is.
    public static String getChinaString(String text) {
        if (text == null) return "";
        StringBuilder out = new StringBuilder(text.length());
        int i = 0;
        while (i < text.length()) {
            char c = text.charAt(i);
            if (c == '\\' && i + 1 < text.length() && text.charAt(i + 1) == 'u' && isHex(text, i + 2)) {
                out.append((char) Integer.parseInt(text.substring(i + 2, i + 6), 16));
                i += 6;
            } else {
                out.append(c);
                ++i;
            }
        }
        return out.toString();
    }

    private static boolean isHex(String text, int from) {
        if (from + 4 > text.length()) return false;
        for (int k = from; k < from + 4; ++k)
            if (Character.digit(text.charAt(k), 16) < 0) return false;
        return true;
    }

    // Every match of the pattern masked with one '*' per character; the text as it is when nothing
    // matches. A bad pattern throws, as Java's own regular expressions do.
    public static String getRegExString(String text, String pattern) {
        if (text == null) return "";
        Matcher matcher = Pattern.compile(pattern).matcher(text);
        StringBuilder out = new StringBuilder(text.length());
        int last = 0;
        while (matcher.find()) {
            out.append(text, last, matcher.start());
            int count = text.codePointCount(matcher.start(), matcher.end());
            for (int k = 0; k < count; ++k)
                out.append('*');
            last = matcher.end();
        }
        out.append(text, last, text.length());
        return out.toString();
    }

    public static void initSdk() {
        record("initSdk");
        frameQueue.add(GetMessage::initOK);
    }

    public static void loginSdk() {
        record("loginSdk");
        final String zone = zoneName, url = zoneUrl, user = account, pass = password;
        frameQueue.add(() -> severLoginOk(zone, url, user, pass));
    }

    public static void loginOff() {
        record("loginOff");
    }

    public static void startPaySdk(int user) {
        record("startPaySdk " + user);
    }

    public static void openUserCenter() {
        record("openUserCenter");
    }

    public static void officialWebsite() {
        record("officialWebsite");
    }

    public static void officialBBS() {
        record("officialBBS");
    }

    public static void submitData(String text, int a, int b, int c) {
        record("submitData " + text + " " + a + " " + b + " " + c);
    }

    public static void logCpp(String text) {
        record("logCpp " + text);
    }
}
