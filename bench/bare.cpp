// The yardstick: the least that a program can do to show one picture in the game's window.
//
//   bench-bare PICTURE.png FRAMES
#include "usage.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <stb_image.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

// The program keeps an attached shader alive, so the handle need not be returned.
void addShader(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    // A null length array tells GL that the string ends at its terminating zero.
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

}  // namespace

int main(int argc, char** argv)
{
    int width = 0;
    int height = 0;
    // The last argument makes stb_image give four bytes a pixel whatever the file holds, as the
    // GL_RGBA upload needs. A wrong argument count leaves pixels null, so the check below ends the
    // program before argv[2] is read.
    stbi_uc* pixels = argc == 3 ? stbi_load(argv[1], &width, &height, nullptr, 4) : nullptr;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 480, 800, SDL_WINDOW_OPENGL);
    if (pixels == nullptr || window == nullptr || SDL_GL_CreateContext(window) == nullptr) {
        std::fputs("bench-bare needs a picture, a number of frames and a display\n", stderr);
        return 1;
    }

    const GLuint program = glCreateProgram();
    // GL's y axis points up, while stb_image gives the top row first, hence the negative factor.
    // The top left corner (-1, 1) gets uv (0, 0), and the bottom right (1, -1) gets (1, 1).
    addShader(program, GL_VERTEX_SHADER,
              "attribute vec2 at; varying vec2 uv;"
              "void main() { uv = at * vec2(0.5, -0.5) + 0.5; gl_Position = vec4(at, 0.0, 1.0); }");
    addShader(program, GL_FRAGMENT_SHADER,
              "precision highp float; uniform sampler2D picture; varying vec2 uv;"
              "void main() { gl_FragColor = texture2D(picture, uv); }");
    glLinkProgram(program);
    glUseProgram(program);

    // The default minifying filter wants mipmaps, and none are uploaded, so without this the
    // texture would be incomplete and sample as black. OpenGL ES 2 also asks for clamping where a
    // side is not a power of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // glTexImage2D has copied the pixels by the time it returns.
    stbi_image_free(pixels);
    constexpr std::array<float, 8> kCorners{-1, -1, 1, -1, -1, 1, 1, 1};
    glEnableVertexAttribArray(0);
    // No buffer is bound, so this is a plain pointer that each draw reads again. kCorners has to
    // live as long as the loop.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());

    const int frames = std::stoi(argv[2]);
    double afterFirst = 0;
    for (int frame = 0; frame < frames; ++frame) {
        SDL_PumpEvents();
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window);
        // The clock is kept once the first frame is out, which leaves the set-up and the first
        // draw out of the average. With 101 frames, the difference covers 100.
        afterFirst = frame == 0 ? cpuMilliseconds() : afterFirst;
    }
    if (frames > 1) {
        std::printf("%.2f %.1f\n", (cpuMilliseconds() - afterFirst) / (frames - 1), peakMebibytes());
    }
    SDL_Quit();
}
