'use strict';
// The game's 640 x 480 screen on the page's canvas, sized by the page's layout (index.html):
// the framebuffer's palette indices painted in the palette's colours, the still screen of
// the page's own lines, the pointer and full screen.

const PageScreen = (function () {
    const Width = 640;
    const Height = 480;

    const canvas = PageLayout.canvas;
    const context = PageLayout.context;
    const image = context.createImageData(Width, Height);
    const texels = new Uint32Array(image.data.buffer);
    const lookup = new Uint32Array(16);
    let shownLine = 'Cliquez ou touchez pour jouer';

    return {
        canvas,
        // The page's own still screen, before and after the game: one line on black.
        stillScreen(line) {
            shownLine = line;
            PageLayout.stillScreen(line);
        },
        get line() {
            return shownLine;
        },
        // The screen point under a client point; the letterbox gives points off the screen,
        // which the game's mouse driver puts on the nearest edge.
        screenPoint(clientX, clientY) {
            const box = canvas.getBoundingClientRect();
            return [
                Math.floor(((clientX - box.left) * Width) / box.width),
                Math.floor(((clientY - box.top) * Height) / box.height),
            ];
        },
        // Paints the framebuffer's palette indices (at pixels in heap) in the colours of the
        // palette (16 x 0xRRGGBB at palette).
        paint(heap, pixels, palette) {
            const colours = new Uint32Array(heap.buffer, palette, 16);
            for (let i = 0; i < 16; ++i) {
                const rgb = colours[i];
                lookup[i] = 0xff000000 | ((rgb & 0xff) << 16) | (rgb & 0xff00) | ((rgb >> 16) & 0xff);
            }
            PageLayout.stillScreen(null);
            const screen = new Uint8Array(heap.buffer, pixels, Width * Height);
            for (let i = 0; i < Width * Height; ++i) {
                texels[i] = lookup[screen[i] & 15];
            }
            context.putImageData(image, 0, 0);
        },
        showPointer(visible) {
            document.documentElement.style.cursor = visible ? '' : 'none';
        },
        toggleFullscreen() {
            if (document.fullscreenElement) {
                document.exitFullscreen().catch(() => {});
            } else if (document.documentElement.requestFullscreen) {
                // Refused without a recent key or click of the player's; then nothing changes.
                document.documentElement.requestFullscreen().catch(() => {});
            }
        },
    };
})();
