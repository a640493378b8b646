'use strict';
// The game's 640 x 480 screen on the page's canvas: at the largest whole number of device
// pixels per screen pixel that fits the window, letterboxed on black, never smoothed.

const PageScreen = (function () {
    const Width = 640;
    const Height = 480;

    const canvas = document.getElementById('screen');
    const context = canvas.getContext('2d', { alpha: false });
    const image = context.createImageData(Width, Height);
    const texels = new Uint32Array(image.data.buffer);
    const lookup = new Uint32Array(16);
    let shownLine = '';

    function fitToWindow() {
        const ratio = window.devicePixelRatio || 1;
        const deviceWidth = Math.floor(window.innerWidth * ratio);
        const deviceHeight = Math.floor(window.innerHeight * ratio);
        const fit = Math.min(deviceWidth / Width, deviceHeight / Height);
        // Below one device pixel a screen pixel no whole scale fits: the screen shrinks to
        // the window rather than lose its edge.
        const scale = fit >= 1 ? Math.floor(fit) : fit;
        // Whole device pixels for the offsets too, so no screen pixel straddles two.
        const left = Math.max(0, Math.floor((deviceWidth - Width * scale) / 2));
        const top = Math.max(0, Math.floor((deviceHeight - Height * scale) / 2));
        canvas.style.width = (Width * scale) / ratio + 'px';
        canvas.style.height = (Height * scale) / ratio + 'px';
        canvas.style.left = left / ratio + 'px';
        canvas.style.top = top / ratio + 'px';
    }

    fitToWindow();
    window.addEventListener('resize', fitToWindow);
    // A window moved to a screen of another pixel density fires no resize.
    (function watchDensity() {
        const query = window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
        query.addEventListener('change', () => {
            fitToWindow();
            watchDensity();
        }, { once: true });
    })();

    return {
        canvas,
        // The page's own still screen, before and after the game: one line on black.
        stillScreen(line) {
            shownLine = line;
            context.fillStyle = '#000';
            context.fillRect(0, 0, Width, Height);
            context.fillStyle = '#fff';
            context.font = 'bold 18px monospace';
            context.textAlign = 'center';
            context.textBaseline = 'middle';
            context.fillText(line, Width / 2, Height / 2);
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
