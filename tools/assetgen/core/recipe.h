// What one generated asset is: its name as the game writes it, its format,
// its frame layout and the function that draws one frame. Recipe files fill
// a list of these; the generator renders, encodes and lists them.
#pragma once
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

enum class Format { Png, PngRgb, Jpeg, Bmp, Text };

struct Recipe {
    std::string name;      // ".\images\effects\spark6.png"
    Format format = Format::Png;
    int frame_w = 0;
    int frame_h = 0;
    int frames = 1;
    // Draws frame `frame` into a frame_w x frame_h area at the origin. The
    // surface starts transparent (black for formats without alpha).
    std::function<void(cairo_t*, int frame)> draw;
    std::string text;      // Format::Text: the file's bytes
    bool resource = false; // lies in the resources folder beside the program
};

class RecipeList {
public:
    // A strip of `frames` frames; frames wrap into rows so no picture is wider than 2048.
    Recipe& Strip(std::string name, int frame_w, int frame_h, int frames,
                  std::function<void(cairo_t*, int)> draw, Format format = Format::Png);
    Recipe& Single(std::string name, int w, int h, std::function<void(cairo_t*)> draw,
                   Format format = Format::Png);
    Recipe& Text(std::string name, std::string text);

    std::vector<Recipe>& All() { return recipes_; }

private:
    std::vector<Recipe> recipes_;
};

// Each recipe file defines this for its group.
void DefineRecipes(RecipeList& list);
// The group name the recipe file's generator writes its manifest under.
extern const char* const kGroupName;

// The file a name is written to: lower case, slashes, no leading "./".
std::string NormalisedName(const std::string& name);

// Frame layout inside the written picture.
int StripColumns(const Recipe& r);
int StripRows(const Recipe& r);

}  // namespace assetgen
