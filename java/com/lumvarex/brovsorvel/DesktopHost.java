// The desktop host: loads the game library into this JVM as the app does (JNI_OnLoad, the renderer's
// native initialisation with the surface size) and drives it from one frame thread at 60 Hz, with
// pause and resume on request. Settings come from a properties file and flags (flags win).
// Usage: DesktopHost --lib libkorvane.so [--config file] [--assets dir] [--writable dir]
//        [--width 960] [--height 640] [--frames n] [--pause-at n] [--resume-at n]
//        [--zone-name s] [--zone-url url] [--account s] [--password s] [--stdin]
// With --frames 0 it runs until "quit" arrives on standard input (--stdin) or the process ends.
// Standard input commands: pause, resume, quit, status, tap X Y, touch begin|move|end|cancel ID X Y
// (surface pixels, origin top left), type TEXT (the rest of the line, into the focused field, as the
// soft keyboard would), erase (one character back), enter (the return key). A tap lifts its finger on the next frame.
package com.lumvarex.brovsorvel;

import java.io.BufferedReader;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.Properties;
import java.util.concurrent.ConcurrentLinkedQueue;

public final class DesktopHost {
    private static final long FRAME_NANOS = 1_000_000_000L / 60;

    private final Properties settings = new Properties();
    private final ConcurrentLinkedQueue<String> requests = new ConcurrentLinkedQueue<>();
    private boolean paused;

    private DesktopHost() {
        settings.setProperty("assets", "assets");
        settings.setProperty("writable", System.getProperty("java.io.tmpdir") + "/korvane-host");
        settings.setProperty("width", "960");
        settings.setProperty("height", "640");
        settings.setProperty("frames", "120");
        settings.setProperty("pause-at", "-1");
        settings.setProperty("resume-at", "-1");
        settings.setProperty("zone-name", "Demo Zone");
        settings.setProperty("zone-url", "http://127.0.0.1:8080");
        settings.setProperty("account", "demo");
        settings.setProperty("password", "");
        settings.setProperty("stdin", "false");
    }

    public static void main(String[] args) {
        DesktopHost host = new DesktopHost();
        try {
            host.readArguments(args);
        } catch (IllegalArgumentException | IOException e) {
            System.err.println("host: " + e.getMessage());
            System.exit(2);
            return;
        }
        System.exit(host.run());
    }

    private void readArguments(String[] args) throws IOException {
        Properties flags = new Properties();
        for (int i = 0; i < args.length; ++i) {
            String arg = args[i];
            if (!arg.startsWith("--")) throw new IllegalArgumentException("unexpected argument " + arg);
            String key = arg.substring(2);
            if (key.equals("stdin")) {
                flags.setProperty(key, "true");
                continue;
            }
            if (i + 1 >= args.length) throw new IllegalArgumentException("missing value for " + arg);
            flags.setProperty(key, args[++i]);
        }
        String config = flags.getProperty("config");
        if (config != null) {
            try (InputStream in = new FileInputStream(config)) {
                settings.load(new InputStreamReader(in, StandardCharsets.UTF_8));
            }
        }
        settings.putAll(flags);
        if (settings.getProperty("lib") == null) throw new IllegalArgumentException("--lib is required");
    }

    private int number(String key) {
        try {
            return Integer.parseInt(settings.getProperty(key).trim());
        } catch (NumberFormatException e) {
            throw new IllegalArgumentException("not a number: " + key + "=" + settings.getProperty(key));
        }
    }

    private int run() {
        int width = number("width");
        int height = number("height");
        int frames = number("frames");
        int pauseAt = number("pause-at");
        int resumeAt = number("resume-at");
        Path writable = Paths.get(settings.getProperty("writable")).toAbsolutePath();
        try {
            Files.createDirectories(writable);
        } catch (IOException e) {
            System.err.println("host: cannot make the writable folder " + writable);
            return 1;
        }
        GetMessage.configure(settings.getProperty("zone-name"), settings.getProperty("zone-url"),
                settings.getProperty("account"), settings.getProperty("password"));
        if (Boolean.parseBoolean(settings.getProperty("stdin"))) startCommandReader();

        System.load(Paths.get(settings.getProperty("lib")).toAbsolutePath().toString());
        GameRenderer.nativeSetPaths(Paths.get(settings.getProperty("assets")).toAbsolutePath().toString(),
                writable.toString());
        GameRenderer.nativeInit(width, height);
        System.out.println("host: surface " + width + "x" + height + ", " + GameRenderer.nativeStatus());

        long next = System.nanoTime();
        for (int frame = 0; frames <= 0 || frame < frames; ++frame) {
            if (frame == pauseAt) requests.add("pause");
            if (frame == resumeAt) requests.add("resume");
            // Only what was waiting when the frame began: a request may queue its follow-up.
            boolean quit = false;
            for (int waiting = requests.size(); waiting > 0; --waiting) {
                String request = requests.poll();
                if (request == null) break;
                quit |= handle(request);
            }
            if (quit) break;
            GetMessage.runQueued();
            // A paused activity stops its GL thread from drawing.
            if (!paused) GameRenderer.nativeRender();
            next += FRAME_NANOS;
            long wait = next - System.nanoTime();
            if (wait > 0) {
                try {
                    Thread.sleep(wait / 1_000_000L, (int) (wait % 1_000_000L));
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                    break;
                }
            } else {
                next = System.nanoTime();
            }
        }
        System.out.println("host: done, " + GameRenderer.nativeStatus());
        return 0;
    }

    // True when the host should stop.
    private boolean handle(String request) {
        String[] words = request.split("\\s+");
        if (words[0].equals("tap") || words[0].equals("touch")) {
            touch(words);
            return false;
        }
        if (words[0].equals("type")) {
            String text = request.length() > 5 ? request.substring(5) : "";
            GameRenderer.nativeInsertText(text);
            System.out.println("host: typed " + text.length() + " characters");
            return false;
        }
        switch (request) {
        case "erase":
            GameRenderer.nativeDeleteBackward();
            return false;
        case "enter":
            GameRenderer.nativeInsertText("\n");
            return false;
        case "status":
            System.out.println("host: " + GameRenderer.nativeStatus());
            return false;
        case "pause":
            if (!paused) {
                paused = true;
                GameRenderer.nativeOnPause();
                System.out.println("host: paused, " + GameRenderer.nativeStatus());
            }
            return false;
        case "resume":
            if (paused) {
                paused = false;
                GameRenderer.nativeOnResume();
                System.out.println("host: resumed, " + GameRenderer.nativeStatus());
            }
            return false;
        case "quit":
            return true;
        default:
            System.err.println("host: unknown request " + request);
            return false;
        }
    }

    private void touch(String[] words) {
        try {
            if (words[0].equals("tap") && words.length == 3) {
                float x = Float.parseFloat(words[1]);
                float y = Float.parseFloat(words[2]);
                GameRenderer.nativeTouchesBegin(0, x, y);
                requests.add("touch end 0 " + x + " " + y);
                return;
            }
            if (words.length == 5) {
                int id = Integer.parseInt(words[2]);
                float x = Float.parseFloat(words[3]);
                float y = Float.parseFloat(words[4]);
                switch (words[1]) {
                case "begin": GameRenderer.nativeTouchesBegin(id, x, y); return;
                case "move": GameRenderer.nativeTouchesMove(id, x, y); return;
                case "end": GameRenderer.nativeTouchesEnd(id, x, y); return;
                case "cancel": GameRenderer.nativeTouchesCancel(id, x, y); return;
                default: break;
                }
            }
        } catch (NumberFormatException e) {
            // Falls through to the complaint below.
        }
        System.err.println("host: bad touch request " + String.join(" ", words));
    }

    private void startCommandReader() {
        Thread reader = new Thread(() -> {
            try (BufferedReader in = new BufferedReader(new InputStreamReader(System.in, StandardCharsets.UTF_8))) {
                String line;
                while ((line = in.readLine()) != null) requests.add(line.trim());
            } catch (IOException e) {
                requests.add("quit");
            }
            requests.add("quit");
        }, "host-stdin");
        reader.setDaemon(true);
        reader.start();
    }
}
