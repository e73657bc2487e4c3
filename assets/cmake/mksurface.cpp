// kv_mksurface: writes the home city's two sample sprite sheets, "surface_v2.plist" (buildings,
// roads, building animations, walkers and the move arrows) and "surface_v3.plist" (plates, bars,
// digits, bubbles, clouds, output icons and the home menu, bar, ring and queue pictures), with every
// frame laid out on a 1024 x 1024 page; kv_mkpics makes the blank pages themselves.
// Usage: kv_mksurface <out dir>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Lists the name and size of each frame, places the frames on a page and writes their positions as
// a property list. buildingSheet and overlaySheet only collect frames in order; write does the
// placing while it prints, so the order of the add calls decides where each picture lands. main
// writes the two sheets one after the other and stops at the first that fails.
struct Frame {
    std::string name;
    int w = 0;
    int h = 0;
};

// Bounds both the width of a row and the total height in write; it has to agree with the size of
// the page pictures that go with the sheets.
constexpr int kPage = 1024;

void add(std::vector<Frame>& out, const std::string& name, int w, int h) {
    out.push_back({name, w, h});
}

std::string num(int v) {
    return std::to_string(v);
}

// Fills the page in rows, left to right, without sorting. In the building sheet the 105 wide first
// frame and thirteen of 70 reach x = 1015; the next would end at 1085, so build_3007_0.png starts
// a new row at {0,90}, below the 90 high first frame. Returns false if the file cannot be opened,
// a frame does not fit or the stream has failed.
bool write(const std::string& path, const std::string& texture, const std::vector<Frame>& frames) {
    std::ofstream file(path, std::ios::binary);
    if (!file) return false;
    file << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
            "version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (const Frame& f : frames) {
        // A frame that ends exactly at 1024 still stays in the row. The widest frame listed below
        // is 480, so each one fits an empty row.
        if (x + f.w > kPage) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        // Earlier entries are already in the file at this point, so only the false result tells
        // the caller that the sheet is incomplete.
        if (y + f.h > kPage) {
            std::fprintf(stderr, "kv_mksurface: %s does not fit the page\n", f.name.c_str());
            return false;
        }
        const std::string size = "{" + num(f.w) + "," + num(f.h) + "}";
        // Offset zero and a source size equal to the frame size mean that nothing was trimmed from
        // the picture.
        file << "<key>" << f.name << "</key><dict><key>frame</key><string>{{" << x << "," << y << "}," << size
             << "}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
             << "<key>sourceSize</key><string>" << size << "</string></dict>\n";
        x += f.w;
        // The next row starts below the tallest frame of this one, so mixed heights in a row
        // cannot overlap what follows.
        if (f.h > rowHeight) rowHeight = f.h;
    }
    file << "</dict>\n<key>metadata</key>\n<dict><key>format</key><integer>2</integer><key>textureFileName</"
            "key>"
         << "<string>" << texture << "</string></dict>\n</dict>\n</plist>\n";
    // A stream error persists, so this one test stands for the writes before it.
    return static_cast<bool>(file);
}

std::vector<Frame> buildingSheet() {
    std::vector<Frame> f;
    add(f, "build_12001.png", 105, 90);
    for (int lv = 0; lv < 5; ++lv)
        add(f, "build_list_1001_" + num(lv) + ".png", 70, 60);
    // Stages count from 0, whereas the road grades and shapes further down count from 1; the
    // numbers become part of the frame names.
    for (int kind : {3001, 3004, 3007, 4007})
        for (int stage = 0; stage < 4; ++stage)
            add(f, "build_" + num(kind) + "_" + num(stage) + ".png", 70, 60);
    add(f, "build_11001.png", 70, 60);
    add(f, "build_12101.png", 70, 70);
    add(f, "build_8001.png", 35, 30);
    add(f, "build_8002.png", 35, 30);
    for (int grade = 1; grade <= 3; ++grade)
        for (int shape = 1; shape <= 16; ++shape)
            add(f, "road_" + num(grade) + "_" + num(shape) + ".png", 35, 18);
    // The animations of "build_cartoon.json": 12001 with 8 and 6 frames, 3001 with 10, 11001 with 6, 6, 4.
    const int cartoons[][4] = {{12001, 8, 6, 0}, {3001, 10, 0, 0}, {11001, 6, 6, 4}};
    // The first number is the kind, the other three the frame counts of its animations 0 to 2,
    // hence c[i + 1]. Kind 12001 gives build_12001_0_0 to build_12001_0_7 and build_12001_1_0 to
    // build_12001_1_5; its third count is 0 and adds nothing. The counts must follow the animation
    // file when that changes.
    for (const auto& c : cartoons)
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < c[i + 1]; ++k)
                add(f, "build_" + num(c[0]) + "_" + num(i) + "_" + num(k) + ".png", 20, 20);
    // 11 kinds with 4 directions of 8 steps make 352 frames, by far the largest group on this
    // sheet.
    for (int kind = 0; kind <= 10; ++kind)
        for (int dir = 0; dir < 4; ++dir)
            for (int k = 0; k < 8; ++k)
                add(f, "walkman_" + num(kind) + "_" + num(dir) + "_" + num(k) + ".png", 12, 20);
    for (const char* arrow : {"up.png", "down.png", "left.png", "right.png"})
        add(f, arrow, 16, 16);
    return f;
}

std::vector<Frame> overlaySheet() {
    std::vector<Frame> f;
    add(f, "build_kuang.png", 40, 10);
    add(f, "build_progress_green.png", 39, 9);
    add(f, "build_progress_blue.png", 39, 9);
    add(f, "build_progress_ground.png", 40, 10);
    add(f, "build_op_resource.png", 20, 20);
    add(f, "build_producting.png", 20, 20);
    add(f, "build_gantan.png", 8, 12);
    for (int d = 0; d < 10; ++d) {
        add(f, "build_yellow_num_" + num(d) + ".png", 5, 8);
        add(f, "build_green_num_" + num(d) + ".png", 5, 8);
    }
    for (int kind : {12001, 1001, 3001, 3004, 3007, 4007, 11001, 12101})
        add(f, "build_name_" + num(kind) + ".png", 30, 10);
    // The frames before this take up 546 of the first row, so cloud 0 still fits there, ending at
    // 946. The others go two to a row, at y = 160 and y = 320.
    for (int c = 0; c < 5; ++c)
        add(f, "cloud_" + num(c) + ".png", 400, 160);
    // The .jpg ending is just part of the frame name; the pixels come from the sheet's one page
    // picture.
    for (int r : {3003, 5003, 5004, 5005, 5101})
        add(f, "resource_20_" + num(r) + ".jpg", 10, 10);
    add(f, "home_head_bg.png", 480, 20);
    add(f, "home_back.png", 200, 40);
    add(f, "home_b1_0.png", 50, 50);
    add(f, "home_b2_0.png", 50, 50);
    add(f, "home_b2_1.png", 50, 50);
    add(f, "mycity_task.png", 40, 40);
    add(f, "mycity_level.png", 40, 40);
    add(f, "mycity_list_build_gd.png", 300, 40);
    // Names are written to the sheet exactly as spelled, including the doubled .png in the last
    // one, so a changed spelling here is a different key for whoever looks the frame up.
    for (const char* name :
         {"mycity_list_build_determine.png", "mycity_list_build_determine-invalid.png",
          "mycity_list_build_cancel.png", "mycity_list_build_cancel-invalid.png",
          "mycity_list_build_demolition.png", "mycity_list_build_demolition.png-invalid.png"})
        add(f, name, 60, 30);
    add(f, "mycity_list_build_gd1.png", 110, 110);
    add(f, "mycity_list_build_gd2.png", 80, 14);
    add(f, "mycity_list_build_gd3.png", 80, 12);
    for (const char* name : {"mycity_list_build_mobile.png", "mycity_list_build_mobile_invalid.png",
                             "mycity_list_build_produce.png", "mycity_list_build_produce-invalid.png",
                             "mycity_list_build_msg.png", "mycity_list_build_up.png",
                             "mycity_list_build_up-invalid.png", "mycity_list_build_complete.png"})
        add(f, name, 30, 30);
    add(f, "mycity_list_title.png", 60, 16);
    for (const char* name : {"mycity_list_close_up.png", "mycity_list_close_down.png",
                             "mycity_list_open_up.png", "mycity_list_open_down.png"})
        add(f, name, 16, 40);
    add(f, "mycity_list_numbg.png", 16, 16);
    add(f, "mycity_list_vipbtn_up.png", 30, 20);
    add(f, "mycity_list_vipbtn_down.png", 30, 20);
    add(f, "road_light.png", 35, 18);
    add(f, "bulid_move_light.png", 70, 60);
    add(f, "bulid_move_earth.png", 70, 35);
    for (int kind : {3001, 3004, 3007, 4007})
        add(f, "bulid_gain_light_" + num(kind) + ".png", 70, 60);
    return f;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kv_mksurface <out dir>\n");
        return 2;
    }
    const std::string dir = argv[1];
    // The output directory must exist already, since opening a file does not create it.
    if (!write(dir + "/surface_v2.plist", "surface_v2.png", buildingSheet())) return 1;
    if (!write(dir + "/surface_v3.plist", "surface_v3.png", overlaySheet())) return 1;
    return 0;
}
